// Line count, spaces, numbers mixed with letters and percent signs.

#include "analysis/detectores.h"
#include "analysis/lista_erros.h"
#include "analysis/revisao_erros.h"
#include "relator_gravador.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace analise::teste {
namespace {

TEST(ContaLinhas, MaisDeDuasLinhasSoReportaComNumeroDeLinha)
{
    const OpcoesAnalise opcoes;
    const ParesMaiusculas pares;

    struct {
        const char* nome;
        QString texto;
        int nr_linha;
        bool resultado;
        qsizetype achados;
    } const casos[] = {
        {"tres linhas", u"Olá|Sim|Não"_s, 1, true, 1},
        {"duas linhas", u"Olá|Sim"_s, 1, false, 0},
        {"re-verificacao com linha 0", u"Olá|Sim|Não"_s, 0, true, 0},
        {"vazio", u""_s, 1, false, 0},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        RelatorGravador relator;
        EXPECT_EQ(conta_nr_linhas_legenda({c.texto, c.nr_linha, opcoes, pares}, relator),
                  c.resultado);
        EXPECT_EQ(relator.registos.size(), c.achados);
        if (c.achados > 0 && !relator.registos.empty()) {
            EXPECT_EQ(relator.registos[0].tipo, u"Mais de 2 linhas"_s);
            EXPECT_EQ(analise::formatar_posicao(relator.registos[0].posicao),
                      u"0000"_s);                                  // the pattern
            EXPECT_EQ(relator.registos[0].erro, u"Olá Sim Não"_s); // the subtitle's text
        }
    }
}

TEST(ContaLinhas, AchadoChegaALista)
{
    const OpcoesAnalise opcoes = [] {
        OpcoesAnalise o;
        o.chkEspacosDesnecessarios = o.chkErrosOCR = o.chkRemoverEspacosEntreNr = false;
        o.cbErrosPercent = false;
        return o;
    }();
    const ParesMaiusculas pares;
    const QStringList legendas{u"Olá|Sim|Não"_s, u"SIM|NÃO|TALVEZ"_s};
    ListaErros lista;
    lista.definir_documento(legendas, u"2"_s);
    for (int i = 0; i < legendas.size(); ++i)
        detectar_linhas({legendas[i], i + 1, opcoes, pares}, lista);
    ASSERT_EQ(lista.linhas().size(), 2);
    EXPECT_EQ(lista.linhas()[1].palavra_erro, u"SIM NÃO TALVEZ"_s);

    // The re-check keeps the row while the subtitle has more than two lines.
    erros_check_pos(lista, {1, legendas, opcoes, pares, std::nullopt});
    EXPECT_EQ(lista.linhas().size(), 2);
    const QStringList tres{u"Olá|Sim|Talvez"_s, legendas[1]};
    erros_check_pos(lista, {1, tres, opcoes, pares, std::nullopt});
    ASSERT_EQ(lista.linhas().size(), 2);
    EXPECT_EQ(lista.linhas()[0].palavra_erro, u"Olá Sim Talvez"_s); // the text as edited
    const QStringList editadas{u"Olá|Sim"_s, legendas[1]};
    erros_check_pos(lista, {1, editadas, opcoes, pares, std::nullopt});
    ASSERT_EQ(lista.linhas().size(), 1);
    EXPECT_EQ(lista.linhas()[0].linha, 2);
}

TEST(EspacosEntreNumeros, CasosDaTabela)
{
    const QString s = u"Apagar Espaços Entre Nr"_s;
    verificar(remover_espacos_entre_numeros,
              {
                  {"milhares", u"10 000"_s, {{3, u" "_s, s}}},
                  {"cada espaco", u"1 2 3"_s, {{2, u" "_s, s}, {4, u" "_s, s}}},
                  {"negativo", u"10 -5"_s, {{3, u" "_s, s}}},
                  {"hifen espacado", u"10 - 5"_s, {}},
                  {"letra antes", u"a 5"_s, {}},
                  {"barra e separadores",
                   u"1/ 2 ,5 :3"_s,
                   {{3, u" "_s, s}, {5, u" "_s, s}, {8, u" "_s, s}}},
                  {"hifen no fim (i+3 fora do texto)", u"1 -"_s, {}},
                  {"curto", u"1 "_s, {}},
                  {"vazio", u""_s, {}},
              });
}

TEST(EspacosEmBranco, CasosDaTabela)
{
    const QString s = u"Apagar Espaços"_s;
    verificar(detectar_espacos_em_branco,
              {
                  {"dois no meio", u"Olá  mundo"_s, {{5, u" "_s, s}}},
                  {"tres no meio", u"Olá   mundo"_s, {{5, u"  "_s, s}}},
                  {"dois no fim", u"Olá  "_s, {{4, u"  "_s, s}}},
                  {"tres no fim", u"Olá   "_s, {{5, u"  "_s, s}}},
                  // Deleting both spaces would join the words: only the extra one goes.
                  {"dois antes da ultima letra", u"Olá  x"_s, {{5, u" "_s, s}}},
                  {"antes de virgula", u"Olá  , sim"_s, {{4, u"  "_s, s}}},
                  {"antes de ponto", u"Olá   ."_s, {{4, u"   "_s, s}}},
                  {"duas sequencias", u"a  b   c"_s, {{3, u" "_s, s}, {6, u"  "_s, s}}},
                  {"so espacos", u"  "_s, {{1, u"  "_s, s}}},
                  {"um espaco", u"a b"_s, {}},
                  {"vazio", u""_s, {}},
              });
}

TEST(NumerosMisturadosComLetras, CasosDaTabela)
{
    verificar(procurar_numeros_misturados_com_letras,
              {
                  {"zero por o", u"c0isa"_s, {{1, u"c0isa"_s, u"coisa"_s}}},
                  {"o por zero", u"1oo"_s, {{1, u"1oo"_s, u"100"_s}}},
                  {"tres por e", u"v3z"_s, {{1, u"v3z"_s, u"vez"_s}}},
                  {"sem sugestao", u"a1b"_s, {{1, u"a1b"_s, u""_s}}},
                  {"dois digitos uma vez", u"x ab12cd"_s, {{3, u"ab12cd"_s, u""_s}}},
                  {"hora", u"20h"_s, {}},
                  {"hora e minutos", u"20h30"_s, {}},
                  {"quilos", u"10kg"_s, {}},
                  {"metros", u"5m"_s, {}},
                  {"gramas", u"100g"_s, {}},
                  {"3d", u"3d"_s, {}},
                  {"3D", u"3D"_s, {}},
                  {"estrada", u"Na A4 e no IC19"_s, {}},
                  {"rede movel", u"Sem 4G aqui"_s, {}},
                  {"codigo com zero a frente", u"N0 SEI"_s, {{1, u"N0"_s, u"No"_s}}},
                  {"numero com virgula", u"10,5 e 3.2"_s, {}},
                  {"digito no inicio do texto", u"1"_s, {}},
                  {"vazio", u""_s, {}},
              });
}

TEST(Percentagens, CasosDaTabela)
{
    verificar(detectar_percentagens,
              {
                  {"repetidas", u"50%%%"_s, {{3, u"%%%"_s, u"%"_s}}},
                  {"espaco antes", u"50 %"_s, {{3, u" %"_s, u"%"_s}}},
                  {"as duas",
                   u"5 %% e 6%%"_s,
                   {{3, u"%%"_s, u"%"_s}, {9, u"%%"_s, u"%"_s}, {2, u" %"_s, u"%"_s}}},
                  {"uma so", u"50%"_s, {}},
                  {"vazio", u""_s, {}},
              });
}

} // namespace
} // namespace analise::teste
