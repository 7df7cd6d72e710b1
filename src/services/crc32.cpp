#include "services/crc32.h"

#include "services/ficheiros.h"

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <zlib.h>

namespace servicos {

QString hex32(quint32 n)
{
    return QString::number(n, 16).toUpper().rightJustified(8, u'0');
}

quint32 crc32_dados(QByteArrayView dados)
{
    uLong crc = ::crc32(0L, Z_NULL, 0);
    // zlib takes at most an uInt at a time.
    constexpr qsizetype maior_bloco = qsizetype{1} << 30;
    for (qsizetype feito = 0; feito < dados.size();) {
        const qsizetype n = std::min(maior_bloco, dados.size() - feito);
        crc = ::crc32(crc, reinterpret_cast<const Bytef*>(dados.data() + feito),
                      static_cast<uInt>(n));
        feito += n;
    }
    return static_cast<quint32>(crc);
}

Resultado<QString> crc32_ficheiro(const QString& ficheiro, qint64 bloco)
{
    QFile f(ficheiro);
    if (!f.open(QIODevice::ReadOnly)) {
        return Erro{codigo(ErroFicheiro::abrir), f.errorString()};
    }
    QByteArray dados(static_cast<qsizetype>(std::max<qint64>(1, bloco)), Qt::Uninitialized);
    uLong crc = ::crc32(0L, Z_NULL, 0);
    while (true) {
        const qint64 lidos = f.read(dados.data(), dados.size());
        if (lidos < 0) {
            return Erro{codigo(ErroFicheiro::ler), f.errorString()};
        }
        if (lidos == 0) {
            break;
        }
        crc = ::crc32(crc, reinterpret_cast<const Bytef*>(dados.constData()),
                      static_cast<uInt>(lidos));
    }
    return hex32(static_cast<quint32>(crc));
}

} // namespace servicos
