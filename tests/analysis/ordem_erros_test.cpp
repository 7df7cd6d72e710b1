#include "analysis/ordem_erros.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using analise::Ocorrencia;

Ocorrencia linha(const QString& l, const QString& p, const QString& erro,
                 const QString& sugestao = {}, const QString& tipo = u"Tipo: "_s)
{
    return {l.toInt(), p.toInt(), tipo, erro, sugestao};
}

TEST(OrdemErros, OrdenaPorLinhaEPosicaoComoInteirosEEstavel)
{
    QList<Ocorrencia> linhas = {
        linha(u"10"_s, u"0002"_s, u"b"_s), linha(u"02"_s, u"0100"_s, u"c"_s),
        linha(u"02"_s, u"0009"_s, u"d"_s), linha(u"10"_s, u"0002"_s, u"a"_s),
        linha(u"01"_s, u"0050"_s, u"e"_s),
    };
    analise::ordenar_lista_erros(linhas);
    QStringList erros;
    for (const auto& l : linhas)
        erros << l.palavra_erro;
    // Equal keys keep their order: "b" was added before "a".
    EXPECT_EQ(erros, (QStringList{u"e"_s, u"d"_s, u"c"_s, u"b"_s, u"a"_s}));
}

TEST(OrdemErros, ChaveSemNumeroVaiParaOFimEChaveLongaNaoTransborda)
{
    QList<Ocorrencia> linhas = {
        linha(u"1"_s, u"-0001"_s, u"invalida"_s),
        linha(u"100000"_s, u"0001"_s, u"longa"_s), // 10 digits: beyond 32 bits
        linha(u"000001"_s, u"0001"_s, u"curta"_s),
    };
    analise::ordenar_lista_erros(linhas);
    EXPECT_EQ(linhas.at(0).palavra_erro, u"curta"_s);
    EXPECT_EQ(linhas.at(1).palavra_erro, u"longa"_s);
    EXPECT_EQ(linhas.at(2).palavra_erro, u"invalida"_s);
}

TEST(OrdemErros, FusaoDeLinhasNoMesmoSitio)
{
    const struct {
        const char* nome;
        QList<Ocorrencia> entrada;
        QList<Ocorrencia> esperado;
    } casos[] = {
        {"erro mais curto sai",
         {linha(u"1"_s, u"0003"_s, u"esta"_s), linha(u"1"_s, u"0003"_s, u"esta casa"_s)},
         {linha(u"1"_s, u"0003"_s, u"esta casa"_s)}},
        {"mais curto antes ou depois",
         {linha(u"1"_s, u"0003"_s, u"esta casa"_s), linha(u"1"_s, u"0003"_s, u"esta"_s)},
         {linha(u"1"_s, u"0003"_s, u"esta casa"_s)}},
        {"mesmo comprimento fica o primeiro",
         {linha(u"1"_s, u"0003"_s, u"abc"_s), linha(u"1"_s, u"0003"_s, u"xyz"_s)},
         {linha(u"1"_s, u"0003"_s, u"abc"_s)}},
        {"sugestoes juntas",
         {linha(u"1"_s, u"0003"_s, u"e"_s, u"a"_s), linha(u"1"_s, u"0003"_s, u"e"_s, u"b"_s)},
         {linha(u"1"_s, u"0003"_s, u"e"_s, u"a, b"_s)}},
        {"sugestao igual uma vez",
         {linha(u"1"_s, u"0003"_s, u"e"_s, u"a"_s), linha(u"1"_s, u"0003"_s, u"e"_s, u"a"_s)},
         {linha(u"1"_s, u"0003"_s, u"e"_s, u"a"_s)}},
        {"sugestao vazia depois",
         {linha(u"1"_s, u"0003"_s, u"e"_s, u"a"_s), linha(u"1"_s, u"0003"_s, u"e"_s)},
         {linha(u"1"_s, u"0003"_s, u"e"_s, u"a"_s)}},
        {"sugestao vazia antes",
         {linha(u"1"_s, u"0003"_s, u"e"_s), linha(u"1"_s, u"0003"_s, u"e"_s, u"a"_s)},
         {linha(u"1"_s, u"0003"_s, u"e"_s, u"a"_s)}},
        {"tres linhas",
         {linha(u"1"_s, u"0003"_s, u"e"_s, u"a"_s), linha(u"1"_s, u"0003"_s, u"e"_s, u"b"_s),
          linha(u"1"_s, u"0003"_s, u"e"_s, u"c"_s)},
         {linha(u"1"_s, u"0003"_s, u"e"_s, u"a, b, c"_s)}},
        {"erro mais longo leva as sugestoes que ja tem",
         {linha(u"1"_s, u"0003"_s, u"e"_s, u"a"_s), linha(u"1"_s, u"0003"_s, u"esta"_s, u"b"_s),
          linha(u"1"_s, u"0003"_s, u"e"_s, u"c"_s)},
         {linha(u"1"_s, u"0003"_s, u"esta"_s, u"b"_s)}},
        {"empate depois de juntar fica o primeiro",
         {linha(u"1"_s, u"0003"_s, u"x"_s, u"a"_s), linha(u"1"_s, u"0003"_s, u"e"_s, u"b"_s),
          linha(u"1"_s, u"0003"_s, u"e"_s, u"c"_s)},
         {linha(u"1"_s, u"0003"_s, u"x"_s, u"a"_s)}},
        {"sitios diferentes ficam",
         {linha(u"1"_s, u"0003"_s, u"e"_s, u"a"_s), linha(u"1"_s, u"0004"_s, u"e"_s, u"b"_s),
          linha(u"2"_s, u"0004"_s, u"e"_s, u"c"_s)},
         {linha(u"1"_s, u"0003"_s, u"e"_s, u"a"_s), linha(u"1"_s, u"0004"_s, u"e"_s, u"b"_s),
          linha(u"2"_s, u"0004"_s, u"e"_s, u"c"_s)}},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QList<Ocorrencia> linhas = c.entrada;
        analise::TratarSugestoes(linhas);
        EXPECT_EQ(linhas, c.esperado);
    }
}

TEST(OrdemErros, TratarListaOrdenaAntesDeFundir)
{
    QList<Ocorrencia> linhas = {
        linha(u"1"_s, u"0003"_s, u"e"_s, u"a"_s),
        linha(u"2"_s, u"0001"_s, u"x"_s),
        linha(u"1"_s, u"0003"_s, u"e"_s, u"b"_s),
    };
    analise::tratar_lista_erros(linhas);
    EXPECT_EQ(linhas, (QList<Ocorrencia>{linha(u"1"_s, u"0003"_s, u"e"_s, u"a, b"_s),
                                         linha(u"2"_s, u"0001"_s, u"x"_s)}));
}

} // namespace
