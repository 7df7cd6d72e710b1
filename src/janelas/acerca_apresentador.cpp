#include "janelas/acerca_apresentador.h"

#include "services/ficheiros.h"
#include "services/morvanti_scrambler.h"
#include "textos/acerca.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>

using namespace Qt::Literals::StringLiterals;

namespace ui {

namespace {

using servicos::descodificar_literal;

QString caminho_musica()
{
    return servicos::pasta_temporaria() + descodificar_literal(textos::txt_ficheiro_musica);
}

} // namespace

QString recurso_insignia(const QString& versao)
{
    const QString v = versao.toLower();
    if (v.contains(descodificar_literal(textos::txt_versao_marca_1))) {
        return descodificar_literal(textos::txt_recurso_insignia_1);
    }
    if (v.contains(descodificar_literal(textos::txt_versao_marca_2))) {
        return descodificar_literal(textos::txt_recurso_insignia_2);
    }
    return QString();
}

QString data_compilacao()
{
    // __DATE__ is "Mmm dd yyyy" in the C locale.
    const QString data = QString::fromLatin1(__DATE__).simplified();
    const QDate dia = QLocale::c().toDate(data, u"MMM d yyyy"_s);
    return dia.toString(u"dd/MM/yyyy"_s) + u" - "_s + QString::fromLatin1(__TIME__);
}

QStringList linhas_creditos()
{
    return {
        u"&b&c255,196,40;Vendrolix"_s,
        u"&iRevisão de legendas em português europeu"_s,
        QString(),
        u"&bDesenvolvimento"_s,
        u"A equipa do Vendrolix"_s,
        QString(),
        u"&bTestes"_s,
        u"Tradutores e revisores de legendas"_s,
        u"Quem usou as versões de ensaio"_s,
        QString(),
        u"&bBibliotecas"_s,
        u"Qt 6 (LGPL 3)"_s,
        u"OpenSSL 3 (Apache 2.0)"_s,
        u"libzip e libarchive (BSD)"_s,
        u"zlib (licença zlib)"_s,
        u"libcurl (licença curl)"_s,
        u"SDL2 e SDL2_mixer (licença zlib)"_s,
        u"libmodplug (domínio público)"_s,
        QString(),
        u"&bAgradecimentos"_s,
        u"A quem nos enviou legendas com erros"_s,
        u"e a quem nos disse o que faltava"_s,
        QString(),
        u"&c190,200,215;Obrigado por usar o Vendrolix"_s,
        u"&c190,200,215;Bom trabalho && boas legendas!"_s,
    };
}

QString preparar_musica()
{
    const QString destino = caminho_musica();
    servicos::apagar_ficheiro(destino);
    QFile recurso(u":/acerca/musica.xm"_s);
    if (!recurso.open(QIODevice::ReadOnly)) {
        return QString();
    }
    return servicos::guardar_ficheiro(destino, recurso.readAll()) ? destino : QString();
}

void apagar_musica()
{
    servicos::apagar_ficheiro(caminho_musica());
}

} // namespace ui
