// Settings file: arbitrary bytes are the file. Every key it holds is read and written back,
// and the first line is written as the value of one more key; after the save every key reads
// as it was read (or written) before.

#include "services/ficheiro_ini.h"
#include "services/ficheiros.h"

#include <QDir>
#include <QList>
#include <QPair>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

[[noreturn]] void falha(const char* porque)
{
    std::fprintf(stderr, "fuzz_definicoes: %s\n", porque);
    std::abort();
}

QString caminho_ini()
{
    static const QString caminho = QDir::tempPath() + u"/fuzz_definicoes_%1.ini"_s.arg(::getpid());
    return caminho;
}

// Section and key of every key line, the way the settings file reads them.
QList<QPair<QString, QString>> chaves(const QStringList& linhas)
{
    QList<QPair<QString, QString>> r;
    QString seccao;
    bool em_seccao = false;
    for (const QString& linha : linhas) {
        const QString t = linha.trimmed();
        if (t.startsWith(u'[')) {
            const qsizetype fim = t.indexOf(u']');
            seccao = (fim < 0 ? t.mid(1) : t.mid(1, fim - 1)).trimmed();
            em_seccao = true;
        }
        else if (em_seccao && !t.startsWith(u';') && t.contains(u'=')) {
            r.append({seccao, t.left(t.indexOf(u'=')).trimmed()});
        }
    }
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(dados), qsizetype(tamanho));
    if (!servicos::guardar_ficheiro(caminho_ini(), bytes)) {
        falha("cannot write the file");
    }
    servicos::FicheiroIni ini = servicos::FicheiroIni::abrir(caminho_ini());
    const QString ausente = u"\u0001ausente"_s;
    QList<QPair<QPair<QString, QString>, QString>> esperado;
    for (const auto& [seccao, chave] : chaves(ini.linhas())) {
        const QString valor = ini.ler(seccao, chave, ausente);
        if (valor != ausente) {
            esperado.append({{seccao, chave}, valor});
        }
    }
    for (const auto& [nome, valor] : esperado) {
        ini.escrever(nome.first, nome.second, valor);
    }
    const QString novo = ini.linhas().value(0).left(servicos::FicheiroIni::max_valor);
    ini.escrever(u"Vendrolix fuzz"_s, u"valor"_s, novo);
    esperado.append({{u"Vendrolix fuzz"_s, u"valor"_s}, novo});
    if (!ini.guardar()) {
        falha("the save failed");
    }
    const servicos::FicheiroIni relido = servicos::FicheiroIni::abrir(caminho_ini());
    for (const auto& [nome, valor] : esperado) {
        if (relido.ler(nome.first, nome.second, ausente) != valor) {
            falha("a value changed after a write and a read");
        }
    }
    return 0;
}
