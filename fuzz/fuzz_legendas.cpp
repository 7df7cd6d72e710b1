// Opens arbitrary bytes as a SubRip and as a MicroDVD file, saves the document as the program
// does (in the encoding read, or UTF-8 with its mark when the ANSI save is refused) and opens
// the saved bytes again: they must open, and to the same document.

#include "legendas/abrir_legenda.h"
#include "legendas/escritores_legenda.h"
#include "services/codificacao_texto.h"

#include <QByteArrayView>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace {

[[noreturn]] void falha(const char* porque)
{
    std::fprintf(stderr, "fuzz_legendas: %s\n", porque);
    std::abort();
}

void ida_e_volta(QByteArrayView bytes, const QString& ficheiro)
{
    const analise::OpcoesAbertura opcoes{.modo_avancado = true};
    const auto lido = analise::carregar_legenda(bytes, ficheiro, opcoes);
    if (!lido) {
        return;
    }
    const analise::Documento& doc = lido.valor();
    const QStringList linhas = analise::processar_legendas(doc);
    auto codificacao = doc.codificacao_legenda;
    auto gravado = analise::codificar_linhas(linhas, codificacao);
    if (!gravado && gravado.erro().codigo == static_cast<int>(analise::ErroGravacao::perdas_ansi)) {
        codificacao = servicos::Codificacao::utf8;
        gravado = analise::codificar_linhas(linhas, codificacao);
    }
    if (!gravado) {
        falha("the save was refused");
    }
    const auto relido = analise::carregar_legenda(gravado.valor(), ficheiro, opcoes);
    if (!relido) {
        falha(qPrintable(u"the saved file does not open: "_s + relido.erro().mensagem));
    }
    const analise::Documento& outro = relido.valor();
    if (outro.codificacao_legenda != codificacao) {
        falha("the saved file opens in another encoding");
    }
    if (outro.legendas.size() != doc.legendas.size()) {
        falha("the entries changed");
    }
    for (qsizetype i = 0; i < doc.legendas.size(); ++i) {
        const analise::Legenda& a = outro.legendas.at(i);
        const analise::Legenda& b = doc.legendas.at(i);
        if (a.inicio != b.inicio || a.fim != b.fim) {
            falha("the times changed");
        }
        if (a.texto != b.texto) {
            falha("the texts changed");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(dados), qsizetype(tamanho));
    ida_e_volta(bytes, u"fuzz.srt"_s);
    ida_e_volta(bytes, u"fuzz.sub"_s);
    return 0;
}
