/*
 * Ties each of the seven copied captions to a field of InfoVideo by member pointer, and builds the
 * clipboard text by walking them in table order. obter_info_avi returns a default InfoVideo, so
 * every copied value is empty.
 */
#include "analysis/info_video.h"

#include "services/funcoes_texto.h"

#include <QFileInfo>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace analise {

namespace {

constexpr std::array<CampoVideo, 7> campos_copiados = {{
    {u"Vídeo codec:", &InfoVideo::video_codec},
    {u"Vídeo bitrate:", &InfoVideo::video_bitrate},
    {u"Audio codec:", &InfoVideo::audio_codec},
    {u"Audio bitrate:", &InfoVideo::audio_bitrate},
    {u"Resolução:", &InfoVideo::resolucao},
    {u"Duração:", &InfoVideo::duracao},
    {u"Frames:", &InfoVideo::frames},
}};

} // namespace

std::span<const CampoVideo> campos_copiados_video()
{
    return campos_copiados;
}

InfoVideo obter_info_avi(const QString& /*nome_ficheiro*/)
{
    return {};
}

QString texto_clipboard_video(const InfoVideo& info)
{
    QString texto;
    for (const CampoVideo& c : campos_copiados) {
        // With empty values each line is its caption, a space and CR LF: "Frames: \r\n".
        texto += c.legenda.toString() + u' ' + info.*c.valor + u"\r\n"_s;
    }
    return texto;
}

bool e_ficheiro_avi(const QString& nome)
{
    // A name with no suffix gives "." alone and is refused.
    return servicos::maiusculas_locale(u'.' + QFileInfo(nome).suffix()) == u".AVI"_s;
}

} // namespace analise
