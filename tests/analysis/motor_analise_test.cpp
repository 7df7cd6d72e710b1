#include "analysis/motor_analise.h"
#include "relator_gravador.h"
#include "textos/analise.h"
#include "textos/regras.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

using analise::FimAnalise;

using analise::teste::texto;

// Remembers every call, and can act on a progress step.
class DonoTeste : public analise::DonoAnalise {
  public:
    void analise_progresso(int posicao) override
    {
        progresso << posicao;
        chamadas << u"progresso"_s;
        if (ao_progresso)
            ao_progresso(posicao);
    }

    void fim_analise(const analise::ResultadoAnalise& r) override
    {
        resultado = r;
        chamadas << u"fim"_s;
        threads << QThread::currentThread();
    }

    void repor_apos_analise(const analise::ReposicaoAnalise& r) override
    {
        reposicao = r;
        chamadas << u"repor"_s;
        threads << QThread::currentThread();
    }

    QList<int> progresso;
    QStringList chamadas;
    QList<QThread*> threads;
    std::optional<analise::ResultadoAnalise> resultado;
    std::optional<analise::ReposicaoAnalise> reposicao;
    std::function<void(int)> ao_progresso;
};

struct Regra {
    QString erro;
    QString tipo;
    QString sugestao;
};

// Options with every detector off, so only the rule loop reports.
analise::OpcoesAnalise sem_detectores()
{
    analise::OpcoesAnalise o;
    o.chkEspacosDesnecessarios = o.chkErrosOCR = o.chkTraduAuto = o.chkLineDetect = false;
    o.chkRemoverEspacosEntreNr = o.chkNrMisturadosLetras = o.chkAcentosErrados = false;
    o.chkSubstituirPeliculas = o.cbErrosPercent = o.chkOutrosErros = false;
    return o;
}

analise::InstantaneoAnalise instantaneo(const QStringList& legendas, const QList<Regra>& regras)
{
    auto tabela = std::make_shared<regras::TabelaRegras>(
        regras::TextoDocumento{}, regras::OpcoesTabela(regras::OpcaoTabela::aceitar_todas_regras));
    for (const Regra& r : regras)
        tabela->adicionar_na_db(r.erro, r.tipo, r.sugestao);
    analise::InstantaneoAnalise in;
    in.legendas_texto = legendas;
    in.total_legendas_txt = QString::number(legendas.size());
    in.regras = tabela;
    in.opcoes = sem_detectores();
    return in;
}

// The rows as line@position=error>suggestion, with fewer than ten subtitles (no padding).
QStringList erros(const QList<analise::Ocorrencia>& linhas)
{
    QStringList r;
    for (const auto& l : linhas)
        r << QString::number(l.linha) + u'@' + analise::formatar_posicao(l.posicao) + u'=' +
                 l.palavra_erro + u'>' + l.sugestao;
    return r;
}

TEST(MotorAnalise, DocumentoSemAchadosDaVeredictoSemOcorrenciasEContagemZero)
{
    DonoTeste dono;
    analise::MotorAnalise motor(dono);
    motor.definir_relogio([] { return qint64{999}; });
    auto in = instantaneo({u"Bom dia."_s, u"Até logo."_s}, {{u"trem"_s, u"Tipo"_s, u"comboio"_s}});
    motor.executar_aqui(in);

    ASSERT_TRUE(dono.resultado);
    EXPECT_TRUE(dono.resultado->linhas.isEmpty());
    EXPECT_EQ(dono.resultado->veredicto.texto_resultado,
              u"Resultado: "_s + texto(textos::txt_veredicto_sem_ocorrencias));
    EXPECT_EQ(dono.resultado->veredicto.cor_resultado, analise::CorResultado::azul);
    EXPECT_EQ(dono.resultado->texto_rotulo, dono.resultado->veredicto.texto_resultado +
                                                texto(textos::txt_resultado_erros) + u"0 "_s +
                                                texto(textos::txt_resultado_tempo) + u"999 ms"_s);
    EXPECT_EQ(dono.progresso, (QList<int>{1, 2}));
    EXPECT_EQ(dono.chamadas.last(), u"repor"_s);
    EXPECT_EQ(dono.reposicao->fim, FimAnalise::concluida);
    EXPECT_FALSE(motor.em_execucao());
}

TEST(MotorAnalise, ContaPalavrasUmaVezEIgualASugestaoContaMasNaoAparece)
{
    const QString brasileira = texto(textos::txt_tipo_palavra_brasileira);
    QStringList legendas;
    for (int i = 0; i < 10; ++i)
        legendas << u"O trem chegou."_s;
    legendas << u"Tem autocarro."_s;
    DonoTeste dono;
    analise::MotorAnalise motor(dono);
    auto in = instantaneo(legendas, {{u"trem"_s, brasileira, u"comboio"_s},
                                     {u"autocarro"_s, brasileira, u"autocarro"_s}});
    in.modo_silencioso = true;
    motor.executar_aqui(in);

    ASSERT_TRUE(dono.resultado);
    EXPECT_EQ(dono.resultado->contagem_b, 2);
    EXPECT_EQ(dono.resultado->ocorrencias, 11);
    EXPECT_EQ(dono.resultado->linhas.size(), 10); // "autocarro" equals its suggestion
    EXPECT_EQ(dono.resultado->linhas_resultado.size(), 11);
    EXPECT_EQ(analise::texto_linha(dono.resultado->linhas.first().linha, in.total_legendas_txt),
              u"01"_s);
    EXPECT_EQ(dono.resultado->linhas.first().mensagem_erro, brasileira);
    // "trem" is a word European Portuguese writes too, and "autocarro" is European: a few
    // dozen words with them read as European with some Brazilian words.
    EXPECT_EQ(dono.resultado->veredicto.texto_resultado,
              u"Resultado: "_s + texto(textos::txt_veredicto_europeu));
}

TEST(MotorAnalise, FiltrosDaOcorrenciaAntesDoRelatorio)
{
    DonoTeste dono;
    analise::MotorAnalise motor(dono);
    // "Casa" at the start differs from "casa" only by its capital; "CASA" in capitals is
    // dropped by the reporter; the stored text gives the found text, "|" as a space.
    auto in = instantaneo({u"Casa nova.|A casa velha."_s, u"CASA, casa"_s, u"bom|dia"_s},
                          {{u"casa"_s, u"Tipo"_s, u"casa"_s},
                           {u"casa"_s, u"Tipo"_s, u"lar"_s},
                           {u"bom dia"_s, u"Tipo"_s, u"olá"_s}});
    motor.executar_aqui(in);
    ASSERT_TRUE(dono.resultado);
    EXPECT_EQ(erros(dono.resultado->linhas),
              (QStringList{u"1@0001=casa>lar"_s, u"1@0014=casa>lar"_s, u"2@0001=casa>lar"_s,
                           u"2@0007=casa>lar"_s, u"3@0001=bom dia>olá"_s}));
}

TEST(MotorAnalise, MesComMaiusculaSoDentroDaFrase)
{
    DonoTeste dono;
    analise::MotorAnalise motor(dono);
    // A rule with capitals matches only as written; a holiday keeps its capital.
    auto in = instantaneo(
        {u"Lisboa, 5 de Março."_s, u"Em março."_s, u"Março chegou."_s, u"Viva o 25 de Abril!"_s,
         u"Nasci a 3 de Abril."_s},
        {{u"de Março"_s, u"Tipo"_s, u"de março"_s}, {u"de Abril"_s, u"Tipo"_s, u"de abril"_s}});
    motor.executar_aqui(in);
    ASSERT_TRUE(dono.resultado);
    EXPECT_EQ(erros(dono.resultado->linhas),
              (QStringList{u"1@0011=de Março>de março"_s, u"5@0011=de Abril>de abril"_s}));
}

TEST(MotorAnalise, DetectoresSoComAPortaAberta)
{
    const QStringList legendas = {u"Olá  mundo."_s, u"Sim."_s};
    for (const bool aberta : {false, true}) {
        SCOPED_TRACE(aberta);
        DonoTeste dono;
        analise::MotorAnalise motor(dono);
        auto in = instantaneo(legendas, {});
        in.opcoes.chkEspacosDesnecessarios = aberta;
        motor.executar_aqui(in);
        ASSERT_TRUE(dono.resultado);
        EXPECT_EQ(dono.resultado->linhas.isEmpty(), !aberta);
    }
}

TEST(MotorAnalise, ParagemSemVeredictoENovaExecucaoNormal)
{
    QStringList legendas;
    for (int i = 0; i < 20; ++i)
        legendas << u"O trem parte."_s;
    DonoTeste dono;
    analise::MotorAnalise motor(dono);
    dono.ao_progresso = [&](int posicao) {
        if (posicao == 5)
            motor.interromper();
    };
    const auto in = instantaneo(legendas, {{u"trem"_s, u"Tipo"_s, u"comboio"_s}});
    ASSERT_TRUE(motor.iniciar(in));
    motor.esperar();
    EXPECT_FALSE(dono.resultado);
    ASSERT_TRUE(dono.reposicao);
    EXPECT_EQ(dono.reposicao->fim, FimAnalise::parada);
    EXPECT_EQ(dono.progresso.last(), 5);
    EXPECT_EQ(dono.reposicao->linhas.size(), 5); // the rows found so far
    EXPECT_FALSE(motor.em_execucao());

    dono = DonoTeste{};
    ASSERT_TRUE(motor.iniciar(in));
    motor.esperar();
    ASSERT_TRUE(dono.resultado);
    EXPECT_EQ(dono.resultado->linhas.size(), 20);
    EXPECT_EQ(dono.reposicao->fim, FimAnalise::concluida);
}

TEST(MotorAnalise, FalhaAcabaLimpaEAvisaODono)
{
    DonoTeste dono;
    analise::MotorAnalise motor(dono);
    motor.definir_verificar_dicionario(
        [](int, const QString&, const QString&, analise::RelatorErros&) {
            throw std::runtime_error("dicionario partido");
        });
    auto in = instantaneo({u"Um."_s, u"Dois."_s}, {});
    in.opcoes.chkDicionario = true;
    ASSERT_TRUE(motor.iniciar(in));
    motor.esperar();
    EXPECT_FALSE(dono.resultado);
    ASSERT_TRUE(dono.reposicao);
    EXPECT_EQ(dono.reposicao->fim, FimAnalise::falhada);
    EXPECT_EQ(dono.reposicao->motivo, u"dicionario partido"_s);
    EXPECT_FALSE(motor.em_execucao());
    EXPECT_TRUE(motor.iniciar(instantaneo({u"Um."_s}, {}))); // a new run starts
    motor.esperar();
    EXPECT_EQ(dono.reposicao->fim, FimAnalise::concluida);
}

TEST(MotorAnalise, ReanaliseGuardaLinhasEVeredictoAnteriores)
{
    const QString brasileira = texto(textos::txt_tipo_palavra_brasileira);
    DonoTeste dono;
    analise::MotorAnalise motor(dono);
    auto in = instantaneo({u"O trem."_s, u"Sim."_s}, {{u"trem"_s, brasileira, u"comboio"_s}});
    in.reanalisar = true;
    in.linhas_anteriores = {{2, 1, u"Tipo "_s, u"Sim"_s, u"sim"_s}};
    const analise::Veredicto anterior{u"Resultado: anterior"_s, analise::CorResultado::vermelho};
    in.veredicto_anterior = anterior;
    motor.executar_aqui(in);
    ASSERT_TRUE(dono.resultado);
    EXPECT_EQ(dono.resultado->veredicto, anterior);
    EXPECT_EQ(erros(dono.resultado->linhas),
              (QStringList{u"1@0003=trem>comboio"_s, u"2@0001=Sim>sim"_s}));
}

TEST(MotorAnalise, ComContextoAsChamadasChegamNaThreadDoDonoEPorOrdem)
{
    int argc = 1;
    char nome[] = "testes_analysis";
    char* argv[] = {nome, nullptr};
    std::unique_ptr<QCoreApplication> app;
    if (QCoreApplication::instance() == nullptr)
        app = std::make_unique<QCoreApplication>(argc, argv);

    QObject contexto;
    DonoTeste dono;
    analise::MotorAnalise motor(dono, &contexto);
    ASSERT_TRUE(motor.iniciar(instantaneo({u"a"_s, u"b"_s, u"c"_s}, {})));
    EXPECT_FALSE(motor.iniciar(instantaneo({u"a"_s}, {}))); // one run at a time
    QElapsedTimer espera;
    espera.start();
    while (motor.em_execucao() && espera.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(motor.em_execucao());
    EXPECT_EQ(dono.chamadas,
              (QStringList{u"progresso"_s, u"progresso"_s, u"progresso"_s, u"fim"_s, u"repor"_s}));
    for (QThread* t : dono.threads)
        EXPECT_EQ(t, QThread::currentThread());
}

} // namespace
