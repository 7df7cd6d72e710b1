// Runs every rule-free detector and the other-errors pass on arbitrary text.
// The first byte picks the options and encoding; the rest is UTF-16 (any code unit, lone
// surrogates and NUL included) or UTF-8, split into subtitles at line feeds.

#include "analysis/detectores.h"
#include "analysis/lista_erros.h"
#include "services/funcoes_texto.h"

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

using namespace Qt::Literals::StringLiterals;

namespace {

QString texto_de(const std::uint8_t* dados, std::size_t tamanho, bool utf16)
{
    if (utf16) {
        QString t(qsizetype(tamanho / 2), Qt::Uninitialized);
        for (std::size_t i = 0; i + 1 < tamanho; i += 2)
            t[qsizetype(i / 2)] = QChar(char16_t(dados[i] | (dados[i + 1] << 8)));
        return t;
    }
    return QString::fromUtf8(reinterpret_cast<const char*>(dados), qsizetype(tamanho));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    if (tamanho < 1)
        return 0;
    const std::uint8_t escolha = dados[0];
    const QString texto = texto_de(dados + 1, tamanho - 1, (escolha & 0x1) != 0);

    analise::OpcoesAnalise opcoes;
    opcoes.chkTraduAuto = (escolha & 0x2) != 0;
    opcoes.modo_profundo = (escolha & 0x4) != 0;
    opcoes.chkOutrosErros = (escolha & 0x8) == 0;
    const auto origem =
        (escolha & 0x10) != 0 ? servicos::OrigemTexto::utf8 : servicos::OrigemTexto::ansi;
    analise::ParesMaiusculas pares;
    pares.erros = {u"mcdonald"_s};
    pares.sugestoes = {u"McDonald"_s};

    QStringList legendas = texto.split(u'\n');
    analise::ListaErros lista;
    lista.definir_documento(legendas, QString::number(legendas.size()));

    for (qsizetype j = 0; j < legendas.size(); ++j) {
        const int nr_linha = static_cast<int>(j + 1);
        const QString sem_marcas = servicos::remover_entre_marcas(
            servicos::remover_entre_marcas(legendas[j], u"{", u"}", servicos::ModoMarcas::espacos),
            u"<", u">", servicos::ModoMarcas::espacos);
        for (const analise::Detector& d : analise::detectores_por_legenda()) {
            const analise::EntradaDetector e{
                analise::texto_na_forma(d.forma, legendas[j], sem_marcas), nr_linha, opcoes, pares,
                origem};
            d.funcao(e, lista);
        }
        const analise::EntradaDetector zero{legendas[j], 0, opcoes, pares, origem};
        analise::conta_nr_linhas_legenda(zero, lista);
    }
    analise::procurar_outros_erros({legendas, opcoes, origem}, lista);
    return 0;
}
