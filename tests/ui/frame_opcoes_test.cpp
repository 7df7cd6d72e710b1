#include "controlos/editor_unicode.h"
#include "definicoes/definicoes.h"
#include "janelas/frame_opcoes.h"
#include "janelas/janela_principal.h"
#include "services/ficheiro_ini.h"
#include "services/ficheiros.h"
#include "services/morvanti_scrambler.h"
#include "servico_referencia.h"
#include "textos/opcoes.h"
#include "textos/servico.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

using servicos::descodificar_literal;
using ui::Definicoes;
using ui::FrameOpcoes;

constexpr int espera_ms = 20000;
// A cancelled request ends within about a second; well under the request's own 30 s limit.
constexpr int fim_cancelado_ms = 10000;

TEST(FrameOpcoes, CadaOpcaoMudaSoASuaEVoltaDoFicheiroDeDefinicoes)
{
    QTemporaryDir pasta;
    Definicoes d;
    d.backup_na_pasta_legenda = true;
    d.backup_outra_pasta = true; // both stored true: "Outra pasta" shows
    FrameOpcoes frame(d, u"1.0 Beta 44"_s, nullptr);
    EXPECT_TRUE(frame.rbOutraPasta->isChecked());
    EXPECT_EQ(frame.Label30->text(), u"1.0 Beta 44"_s);
    QSignalSpy alteradas(&frame, &FrameOpcoes::opcoesAlteradas);
    QSignalSpy rodape(&frame, &FrameOpcoes::textoRodape);

    // Shown, ticked as the settings have it by default; not ready (being built or placed): clicks
    // change nothing.
    EXPECT_TRUE(frame.chkPerguntaGuardar->isVisibleTo(&frame));
    EXPECT_TRUE(frame.chkPerguntaGuardar->isChecked());
    frame.chkPerguntaGuardar->click();
    EXPECT_TRUE(d.perguntar_guardar);
    EXPECT_EQ(alteradas.count(), 0);
    frame.chkPerguntaGuardar->click();

    frame.definir_pronto(true);

    const struct {
        const char* nome;
        QAbstractButton* controlo;
        std::function<void(Definicoes&)> esperado;
    } casos[] = {
        {"rodape", frame.cbRodape, [](Definicoes& e) { e.mostrar_dicas_rodape = false; }},
        {"avancar", frame.chkCorrigeAvanca, [](Definicoes& e) { e.avancar_apos_corrigir = true; }},
        {"chavetas", frame.chkIgnoraTags, [](Definicoes& e) { e.ignorar_chavetas = false; }},
        {"etiquetas", frame.chkIgnoraTags2, [](Definicoes& e) { e.ignorar_tags = false; }},
        {"perguntar", frame.chkPerguntaGuardar, [](Definicoes& e) { e.perguntar_guardar = false; }},
        {"actualizacoes", frame.cbUpdatesAuto,
         [](Definicoes& e) { e.procurar_actualizacoes = false; }},
        {"backup", frame.cbBackup, [](Definicoes& e) { e.fazer_backup = false; }},
        {"na pasta da legenda", frame.rbPasta, [](Definicoes& e) { e.backup_outra_pasta = false; }},
        {"outra pasta", frame.rbOutraPasta,
         [](Definicoes& e) {
             e.backup_na_pasta_legenda = false;
             e.backup_outra_pasta = true;
         }},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Definicoes esperado = d;
        c.esperado(esperado);
        const auto antes = alteradas.count();
        c.controlo->click();
        EXPECT_EQ(d, esperado);
        EXPECT_EQ(alteradas.count(), antes + 1);
    }
    ASSERT_EQ(rodape.count(), 1);
    EXPECT_EQ(rodape.at(0).at(0).toString(),
              descodificar_literal(textos::txt_rodape_desligado) + u"1.0 Beta 44"_s);

    // The backup folder: marked changed and shown at once; a cancelled dialog changes nothing.
    frame.escolher_pasta_backup = [] { return QString(); };
    frame.Button16Click();
    EXPECT_TRUE(d.pasta_backup.isEmpty());
    frame.escolher_pasta_backup = [] { return u"/tmp/cópias"_s; };
    const auto antes = alteradas.count();
    frame.Button16Click();
    EXPECT_EQ(d.pasta_backup, u"/tmp/cópias"_s);
    EXPECT_EQ(frame.lblPasta->text(), u"/tmp/cópias"_s);
    EXPECT_EQ(alteradas.count(), antes + 1);

    const QString ini = pasta.filePath(u"vendrolix.ini"_s);
    ASSERT_TRUE(ui::guardar_ini(ini, d).ok());
    EXPECT_EQ(ui::ler_ini(ini), d);
}

using VerificacaoManual = testes::ComServicoReferencia;

TEST_F(VerificacaoManual, RespostaMostradaSemPrenderAJanela)
{
    const struct {
        const char* nome;
        QString caminho;
        QString rotulo; ///< lblSituacao2 afterwards
        QString caixa;  ///< text the box begins with; empty: no box
        QString motivo; ///< part of the box text
    } casos[] = {
        {"mesma versao",
         u"/servico?versao="_s,
         descodificar_literal(textos::txt_situacao_actual),
         u"Está a usar a última versão"_s,
         {}},
        {"versao nova",
         u"/servico?actual=1.0%20Beta%2045&versao="_s,
         descodificar_literal(textos::txt_situacao_antiga),
         u"Está a usar uma versão antiga"_s,
         {}},
        {"resposta malformada", u"/teste/malformado?versao="_s, {}, {}, {}},
        {"404", u"/teste/404?versao="_s, {}, u"Erro na verificação"_s, u"404"_s},
        {"500", u"/teste/500?versao="_s, {}, u"Erro na verificação"_s, u"500"_s},
        {"ciclo", u"/teste/ciclo?versao="_s, {}, u"Erro na verificação"_s, {}},
        {"lento", u"/teste/lento?segundos=5&versao="_s, {}, u"Erro na verificação"_s, {}},
        {"grande", u"/teste/grande?bytes=40000000&versao="_s, {}, u"Erro na verificação"_s, {}},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Definicoes d;
        d.endereco_servico = servico->url(c.caminho);
        FrameOpcoes frame(d, u"1.0 Beta 44"_s, nullptr);
        if (c.caminho.startsWith(u"/teste/lento"_s)) {
            frame.limites_pedido.total = 1s; // the other answers keep the default limit
        }
        QStringList caixas;
        frame.mostrar_aviso = [&caixas](const ui::Aviso& a) {
            caixas.append(a.texto);
            return QMessageBox::Cancel; // never the browser
        };
        QSignalSpy fim(&frame, &FrameOpcoes::verificacaoTerminada);
        const QString antes = frame.lblSituacao2->text();
        frame.btnUpdate->click();
        // The click returned before any answer: the button waits, the label is unchanged.
        EXPECT_FALSE(frame.btnUpdate->isEnabled());
        EXPECT_EQ(frame.lblSituacao2->text(), antes);
        if (!fim.wait(espera_ms)) {
            ADD_FAILURE() << "the check never ended";
            continue;
        }
        EXPECT_TRUE(frame.btnUpdate->isEnabled());
        if (c.caixa.isEmpty()) {
            EXPECT_TRUE(caixas.isEmpty());
            // An answer the program does not know: shown as it came, as plain text, capped.
            EXPECT_EQ(frame.lblSituacao2->textFormat(), Qt::PlainText);
            EXPECT_TRUE(frame.lblSituacao2->text().contains(u"<b>resposta"_s));
            EXPECT_LE(frame.lblSituacao2->text().size(), analise::resposta_max_caracteres + 1);
        }
        else {
            EXPECT_EQ(caixas.size(), 1);
            EXPECT_TRUE(caixas.value(0).startsWith(c.caixa)) << qPrintable(caixas.value(0));
            EXPECT_TRUE(caixas.value(0).contains(c.motivo));
            EXPECT_EQ(frame.lblSituacao2->text(), c.rotulo);
        }
    }
}

} // namespace

namespace {

class JanelaServico : public VerificacaoManual {
  protected:
    void SetUp() override
    {
        VerificacaoManual::SetUp();
        ASSERT_TRUE(pasta.isValid());
        servicos::definir_pasta_programa(pasta.path() + u'/');
    }

    void TearDown() override { servicos::definir_pasta_programa({}); }

    [[nodiscard]] ui::Arranque arranque(QStringList argumentos = {}) const
    {
        return {pasta.filePath(u"vendrolix"_s), std::move(argumentos)};
    }

    [[nodiscard]] QString ini() const { return pasta.filePath(u"vendrolix.ini"_s); }

    void definir_servico(const QString& caminho) const
    {
        auto f = servicos::FicheiroIni::abrir(ini());
        f.escrever(ui::seccao_definicoes(),
                   descodificar_literal(textos::txt_chave_endereco_servico), servico->url(caminho));
        ASSERT_TRUE(f.guardar().ok());
    }

    static QString exemplo() { return QStringLiteral(VX_FONTE) + u"/exemplos/exemplo.srt"_s; }

    QTemporaryDir pasta;
};

TEST_F(JanelaServico, OpcoesSobreOPainelEAlteracoesGravadasAoFechar)
{
    ui::JanelaPrincipal w(arranque());
    w.show();
    w.vista().exame.btnOpcoes->click();
    FrameOpcoes* frame = w.frame_opcoes();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->geometry().topLeft(), w.vista().exame.gbExamina->geometry().topLeft());
    EXPECT_EQ(frame->width(), w.vista().exame.gbExamina->width());
    EXPECT_FALSE(w.vista().exame.gbExamina->isVisible());
    EXPECT_FALSE(w.vista().editor.gpEditor->isVisible());
    EXPECT_TRUE(w.vista().exame.btnOpcoes->isVisible()); // the way back

    frame->chkPerguntaGuardar->click();
    EXPECT_FALSE(w.definicoes().perguntar_guardar);
    EXPECT_FALSE(QFile::exists(ini())); // written at close, not before

    w.vista().exame.btnOpcoes->click();
    EXPECT_FALSE(frame->isVisible());
    EXPECT_TRUE(w.vista().exame.gbExamina->isVisible());
    EXPECT_FALSE(w.vista().categorias.gbDeteccao->isVisible());
    EXPECT_EQ(w.vista().exame.btnOpcoes->parentWidget(), w.vista().exame.gbExamina);
    w.vista().exame.btnOpcoes->click();
    EXPECT_EQ(w.frame_opcoes(), frame); // the same frame, as the user left it
    EXPECT_FALSE(frame->chkPerguntaGuardar->isChecked());

    // The manual check keeps to its own label: the last examination's verdict stays.
    w.vista().resultado.lblresultado->setText(u"Veredicto do último exame"_s);
    w.definicoes().endereco_servico = servico->url(u"/servico?versao="_s);
    frame->mostrar_aviso = [](const ui::Aviso&) { return QMessageBox::Ok; };
    QSignalSpy verificada(frame, &FrameOpcoes::verificacaoTerminada);
    frame->btnUpdate->click();
    ASSERT_TRUE(verificada.wait(espera_ms));
    EXPECT_EQ(frame->lblSituacao2->text(), descodificar_literal(textos::txt_situacao_actual));
    EXPECT_EQ(w.vista().resultado.lblresultado->text(), u"Veredicto do último exame"_s);

    ASSERT_TRUE(w.close());
    EXPECT_FALSE(ui::ler_ini(ini()).perguntar_guardar);
}

TEST_F(JanelaServico, VerificacaoAutomaticaUmaVezPorExecucaoAoAbrir)
{
    definir_servico(u"/servico?actual=1.0%20Beta%2045&versao="_s);
    ui::JanelaPrincipal w(arranque({exemplo()}));
    int caixas = 0;
    w.aviso_actualizacao = [&caixas](const ui::Aviso&) {
        ++caixas;
        return QMessageBox::Cancel;
    };
    QSignalSpy verificada(&w, &ui::JanelaPrincipal::actualizacaoVerificada);
    ASSERT_TRUE(verificada.wait(espera_ms));
    EXPECT_EQ(verificada.at(0).at(0).toInt(),
              static_cast<int>(analise::SituacaoActualizacao::nova));
    EXPECT_EQ(caixas, 1);

    w.como_abrir(exemplo());
    EXPECT_FALSE(verificada.wait(500));
    EXPECT_EQ(caixas, 1);
}

TEST_F(JanelaServico, FecharDuranteUmPedidoTerminaSemEsperarPelaResposta)
{
    // The service answers after two minutes; closing ends both requests long before that.
    definir_servico(u"/teste/lento?segundos=120&versao="_s);
    auto w = std::make_unique<ui::JanelaPrincipal>(arranque({exemplo()}));
    QSignalSpy verificada(w.get(), &ui::JanelaPrincipal::actualizacaoVerificada);
    // The first subtitle is spoken as it stands: an edit would make the close ask first.
    ASSERT_FALSE(w->vista().editor.TntRichEdit1->toPlainText().isEmpty());
    w->vista().editor.btnPlay->click();
    EXPECT_FALSE(w->vista().editor.btnPlay->isEnabled());
    QElapsedTimer relogio;
    relogio.start();
    ASSERT_TRUE(w->close());
    w.reset(); // both requests are cancelled and their workers joined
    EXPECT_LT(relogio.elapsed(), fim_cancelado_ms);
    EXPECT_EQ(verificada.count(), 0);
}

} // namespace
