#include "services/funcoes_hex.h"

#include "services/ficheiros.h"

#include <algorithm>

namespace servicos {

QString hex_dump(QByteArrayView dados, qsizetype tamanho, qsizetype inicio, QStringView separador)
{
    static constexpr char16_t digitos[] = u"0123456789ABCDEF";
    const qsizetype fim = std::min(tamanho, dados.size());
    QString texto;
    texto.reserve(std::max<qsizetype>(0, fim - inicio) * (2 + separador.size()));
    for (qsizetype i = std::max<qsizetype>(0, inicio); i < fim; ++i) {
        if (!texto.isEmpty()) {
            texto += separador;
        }
        const auto b = static_cast<unsigned char>(dados[i]);
        texto += QChar(digitos[b >> 4]);
        texto += QChar(digitos[b & 0x0F]);
    }
    return texto;
}

QString hex_ficheiro(const QString& ficheiro)
{
    const qint64 tamanho = tamanho_ficheiro(ficheiro);
    if (tamanho <= 0 || tamanho > limite_leitura_bytes) {
        return {};
    }
    const auto dados = ler_bloco_ficheiro(ficheiro, tamanho);
    return dados.ok() ? hex_dump(*dados, dados->size(), 0, u" ") : QString();
}

} // namespace servicos
