// The floor of the quiet run, for scripts/bench_rapidez.sh: a bare Qt Core program that reads the
// film as text and writes a small result beside it, the least any quiet run can cost.
//   bench_chao FILM RESULT

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QStringDecoder>

int main(int argc, char** argv)
{
    const QCoreApplication aplicacao(argc, argv);
    const QStringList argumentos = QCoreApplication::arguments();
    if (argumentos.size() != 3)
        return 2;
    QFile filme(argumentos.at(1));
    if (!filme.open(QIODevice::ReadOnly))
        return 1;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString texto = utf8(filme.readAll());
    QFile resultado(argumentos.at(2));
    if (!resultado.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    const QByteArray linha = "Resultado: " + QByteArray::number(texto.count(u'\n')) + "\r\n";
    return resultado.write(linha) == linha.size() ? 0 : 1;
}
