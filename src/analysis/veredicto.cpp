#include "analysis/veredicto.h"

#include "services/morvanti_scrambler.h"
#include "textos/analise.h"
#include "textos/regras.h"

using namespace Qt::Literals::StringLiterals;

namespace analise {

namespace {

constexpr int limite_palavras = 7;
constexpr qint64 milissegundos_por_segundo = 1000;

} // namespace

ContagemVeredicto::ContagemVeredicto()
    : tipo_idioma_diferente(servicos::descodificar_literal(textos::txt_tipo_idioma_diferente)),
      tipo_palavra_brasileira(servicos::descodificar_literal(textos::txt_tipo_palavra_brasileira))
{
}

void contar_palavras(ContagemVeredicto& contagem, const QString& palavra, const QString& mensagem)
{
    // The type first: comparing it costs less than hashing the word, and two types only count.
    int* contador = nullptr;
    if (mensagem == contagem.tipo_idioma_diferente)
        contador = &contagem.contagem_a;
    else if (mensagem == contagem.tipo_palavra_brasileira)
        contador = &contagem.contagem_b;
    if (contador == nullptr)
        return;
    // One hash of the word: a word already counted leaves the set as it was.
    const qsizetype contadas = contagem.palavras_contadas.size();
    contagem.palavras_contadas.insert(palavra);
    if (contagem.palavras_contadas.size() != contadas)
        ++*contador;
}

Veredicto calcular_veredicto(int contagem_a, int contagem_b, qint64 ocorrencias)
{
    const auto veredicto = [](const char16_t* texto, CorResultado cor) {
        return Veredicto{u"Resultado: "_s + servicos::descodificar_literal(texto), cor};
    };
    if (contagem_b <= 0) {
        if (contagem_a > limite_palavras)
            return veredicto(textos::txt_veredicto_idioma_diferente, CorResultado::vermelho);
        if (ocorrencias > 0)
            return veredicto(textos::txt_veredicto_com_ocorrencias, CorResultado::azul);
        return veredicto(textos::txt_veredicto_sem_ocorrencias, CorResultado::azul);
    }
    if (contagem_b > limite_palavras && contagem_a < contagem_b)
        return veredicto(textos::txt_veredicto_brasileiro, CorResultado::vermelho);
    return veredicto(textos::txt_veredicto_europeu, CorResultado::azul);
}

QString texto_tempo_decorrido(qint64 milissegundos)
{
    if (milissegundos < milissegundos_por_segundo)
        return QString::number(milissegundos) + u" ms"_s;
    // Banker's rounding: a half goes to the even number of seconds.
    qint64 segundos = milissegundos / milissegundos_por_segundo;
    const qint64 resto = milissegundos % milissegundos_por_segundo;
    const qint64 metade = milissegundos_por_segundo / 2;
    if (resto > metade || (resto == metade && segundos % 2 != 0))
        ++segundos;
    return QString::number(segundos) + u' ' + servicos::descodificar_literal(textos::txt_segundos);
}

QString texto_rotulo_resultado(const QString& texto_resultado, qsizetype numero_erros,
                               qint64 milissegundos)
{
    return texto_resultado + servicos::descodificar_literal(textos::txt_resultado_erros) +
           QString::number(numero_erros) + u' ' +
           servicos::descodificar_literal(textos::txt_resultado_tempo) +
           texto_tempo_decorrido(milissegundos);
}

} // namespace analise
