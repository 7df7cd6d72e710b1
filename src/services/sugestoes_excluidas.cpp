// The filters that keep a rule hit from being reported: one excluded pair and the suggestions
// written in capitals.
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "services/normalizacao.h"
#include "textos/servicos.h"

#include <QStringList>
#include <algorithm>
#include <array>

namespace servicos {

namespace {

constexpr std::array<const char16_t*, 16> variantes_maiusculas = {
    textos::txt_variante_01, textos::txt_variante_02, textos::txt_variante_03,
    textos::txt_variante_04, textos::txt_variante_05, textos::txt_variante_06,
    textos::txt_variante_07, textos::txt_variante_08, textos::txt_variante_09,
    textos::txt_variante_10, textos::txt_variante_11, textos::txt_variante_12,
    textos::txt_variante_13, textos::txt_variante_14, textos::txt_variante_15,
    textos::txt_variante_16};

} // namespace

bool par_excluido(QStringView ocorrencia, QStringView sugestao)
{
    return ocorrencia == descodificar_literal(textos::txt_excluido_ocorrencia) &&
           sugestao == minusculas_ascii(descodificar_literal(textos::txt_excluido_sugestao));
}

bool e_variante_maiusculas(QStringView ocorrencia, QStringView sugestao)
{
    // The capitals below keep the suggestion's length and hold no a-z: a cheap test first.
    if (sugestao.isEmpty() || ocorrencia.size() != sugestao.size() || !e_maiusculas(ocorrencia)) {
        return false;
    }
    const auto palavras = derivado_no_escopo<QStringList>(&variantes_maiusculas, [] {
        QStringList lista;
        for (const char16_t* palavra : variantes_maiusculas) {
            lista.append(descodificar_literal(palavra));
        }
        return lista;
    });
    if (std::none_of(palavras->begin(), palavras->end(),
                     [sugestao](const QString& palavra) { return palavra.contains(sugestao); })) {
        return false;
    }
    QString maiusculas = maiusculas_ascii(sugestao);
    maiusculas = substituir(maiusculas, u"ç", u"Ç");
    maiusculas = substituir(maiusculas, u"ã", u"Ã");
    return ocorrencia == maiusculas;
}

} // namespace servicos
