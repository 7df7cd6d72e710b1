#pragma once
// The document's entries as columns of text, as the tests compare them.

#include "legendas/documento.h"

#include <QString>
#include <QStringList>

namespace colunas {

/// The written text of every start time.
[[nodiscard]] inline QStringList inicio(const analise::Documento& doc)
{
    QStringList r;
    for (const analise::Legenda& l : doc.legendas) {
        r.append(l.inicio.texto());
    }
    return r;
}

/// The written text of every end time.
[[nodiscard]] inline QStringList final_(const analise::Documento& doc)
{
    QStringList r;
    for (const analise::Legenda& l : doc.legendas) {
        r.append(l.fim.texto());
    }
    return r;
}

[[nodiscard]] inline QStringList numero(const analise::Documento& doc)
{
    QStringList r;
    for (const analise::Legenda& l : doc.legendas) {
        r.append(l.numero);
    }
    return r;
}

/// The joined texts the rules read.
[[nodiscard]] inline QStringList texto(const analise::Documento& doc)
{
    return analise::textos_unidos(doc);
}

/// The text of a joined form (texto_unido's inverse): "|" breaks, U+2223 a "|".
[[nodiscard]] inline QString linhas(QString unido)
{
    for (QChar& c : unido) {
        if (c == u'|') {
            c = u'\n';
        }
        else if (c == QChar(analise::barra_unida)) {
            c = u'|';
        }
    }
    return unido;
}

/// An entry of a document of the format, its times read from their texts.
[[nodiscard]] inline analise::Legenda legenda(analise::FormatoLegenda formato,
                                              const QString& inicio, const QString& fim,
                                              const QString& texto_em_linhas)
{
    const bool sub = formato == analise::FormatoLegenda::sub;
    return {{},
            sub ? analise::Tempo::ler_sub(inicio) : analise::Tempo::ler_srt(inicio),
            sub ? analise::Tempo::ler_sub(fim) : analise::Tempo::ler_srt(fim),
            texto_em_linhas};
}

} // namespace colunas
