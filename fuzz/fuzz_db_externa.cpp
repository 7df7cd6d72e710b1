// User database: arbitrary bytes are the file, up to two NUL bytes; what follows them, split at
// NUL bytes, gives the error, type and suggestions of a rule (a fixed rule without them). After
// the append the database reads every rule it read before, then the new one.

#include "rules/db_externa.h"
#include "services/ficheiros.h"

#include <QDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

[[noreturn]] void falha(const char* porque)
{
    std::fprintf(stderr, "fuzz_db_externa: %s\n", porque);
    std::abort();
}

QString pasta()
{
    static const QString caminho = [] {
        const QString p = QDir::tempPath() + u"/fuzz_db_externa_%1/"_s.arg(::getpid());
        QDir().mkpath(p);
        return p;
    }();
    return caminho;
}

// The type as the reader gives it back.
QString tipo_lido(QString tipo)
{
    if (!tipo.endsWith(u':')) {
        tipo.remove(u':');
        tipo += u':';
    }
    return tipo;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    const QByteArray bytes(reinterpret_cast<const char*>(dados), qsizetype(tamanho));
    const qsizetype corte = bytes.indexOf(QByteArrayView("\0\0", 2));
    const QByteArray ficheiro = corte < 0 ? bytes : bytes.left(corte);
    regras::TlstLegendas regra{u"olá"_s, u"Tipo"_s, u"ola"_s};
    if (corte >= 0) {
        const QList<QByteArray> campos = bytes.mid(corte + 2).split('\0');
        regra.erro = QString::fromUtf8(campos.value(0));
        regra.msg = QString::fromUtf8(campos.value(1));
        regra.sugestao = QString::fromUtf8(campos.value(2));
    }

    const QString db = regras::ficheiro_db(pasta());
    if (!servicos::guardar_ficheiro(db, ficheiro)) {
        falha("cannot write the file");
    }
    const auto antes = regras::ler_db_externa(pasta());
    if (!antes) {
        falha("the database does not read");
    }
    QList<regras::TlstLegendas> registo;
    regras::TabelaRegras tabela;
    const auto adicionado = regras::adicionar_db_externa(pasta(), regra, registo, tabela);
    if (!adicionado) {
        if (regras::regra_gravavel(regra)) {
            falha("the append failed");
        }
        return 0;
    }
    const auto depois = regras::ler_db_externa(pasta());
    if (!depois) {
        falha("the database does not read after the append");
    }
    QList<regras::TlstLegendas> esperado = antes.valor();
    esperado.append({regra.sugestao, tipo_lido(regra.msg), regra.erro});
    if (depois.valor() != esperado) {
        falha("the rules read after the append are not the old ones and the new one");
    }
    return 0;
}
