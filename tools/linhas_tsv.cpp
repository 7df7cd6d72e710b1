#include "linhas_tsv.h"

#include <QFile>

namespace ferramentas {

std::optional<QList<LinhaTsv>> ler_linhas_tsv(const QString& ficheiro)
{
    QFile entrada(ficheiro);
    if (!entrada.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QStringList linhas = QString::fromUtf8(entrada.readAll()).split(u'\n');
    QList<LinhaTsv> resultado;
    for (qsizetype n = 0; n < linhas.size(); ++n) {
        QString linha = linhas[n];
        if (linha.endsWith(u'\r')) {
            linha.chop(1);
        }
        if (linha.trimmed().isEmpty() || linha.startsWith(u'#')) {
            continue;
        }
        resultado.append({n + 1, linha.split(u'\t')});
    }
    return resultado;
}

} // namespace ferramentas
