#pragma once
// What the video-information window shows and copies. Nothing is read from the video file, so
// every value stays empty; the captions and the clipboard form hold either way.

#include <QString>
#include <QStringView>
#include <span>

namespace analise {

/// The values of the window, one per value label.
struct InfoVideo {
    QString nome_ficheiro;
    QString video_codec;
    QString video_bitrate;
    QString audio_codec;
    QString audio_bitrate;
    QString resolucao;
    QString duracao;
    QString frames;

    bool operator==(const InfoVideo&) const = default;
};

/// One line of the window: its caption and the value beside it.
struct CampoVideo {
    QStringView legenda;
    QString InfoVideo::*valor;
};

/// The lines copied to the clipboard, in their order (the file name is not among them).
[[nodiscard]] std::span<const CampoVideo> campos_copiados_video();

/// obter_info_avi: what the window learns of the file, which is nothing.
[[nodiscard]] InfoVideo obter_info_avi(const QString& nome_ficheiro);

/// Each copied line as its caption, one space and its value, followed by CR LF.
[[nodiscard]] QString texto_clipboard_video(const InfoVideo& info);

/// A file dropped on the window is taken when its extension in upper case is ".AVI".
[[nodiscard]] bool e_ficheiro_avi(const QString& nome);

} // namespace analise
