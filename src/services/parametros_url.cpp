// Query-part encoding of the texts sent to the online services.
#include "services/normalizacao.h"

#include <QString>
#include <QUrl>

namespace servicos {

QString codificar_parametros_url(QStringView texto)
{
    // A pair of surrogates is one character (one 4-byte UTF-8 sequence); a lone half has no
    // UTF-8 form and becomes U+FFFD.
    QString completo;
    completo.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c.isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate()) {
            completo += c;
            completo += texto[++i];
        }
        else if (c.isSurrogate()) {
            completo += QChar::ReplacementCharacter;
        }
        else {
            completo += c;
        }
    }
    // RFC 3986: every byte outside the unreserved set is escaped, in upper-case hexadecimal.
    return QString::fromLatin1(QUrl::toPercentEncoding(completo));
}

} // namespace servicos
