#pragma once
// The rule type texts of the source catalogue, by name, for the tests that read table sources.

#include "catalogo_textos.h"

#include <QHash>
#include <QString>

namespace regras::teste {

inline QHash<QString, QString> tipos_catalogo()
{
    using namespace Qt::Literals::StringLiterals;
    const auto catalogo =
        ferramentas::ler_catalogo(QStringLiteral(VX_FONTE) + u"/resources/textos/regras.tsv"_s);
    QHash<QString, QString> tipos;
    for (const auto& t : catalogo.textos) {
        if (t.nome.startsWith(u"txt_tipo_"_s)) {
            tipos.insert(t.nome, t.valor);
        }
    }
    return tipos;
}

} // namespace regras::teste
