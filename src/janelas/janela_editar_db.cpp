#include "janelas/janela_editar_db.h"

#include "janelas/dialogo_ficheiros.h"
#include "janelas/pergunta_alteracoes.h"
#include "janelas/rotulos.h"
#include "rules/db_externa.h"
#include "services/ficheiros.h"

#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace ui {

namespace {

QToolButton* botao(QWidget* pai, const QRect& g, const QString& texto, const QString& dica = {})
{
    auto* b = new QToolButton(pai);
    b->setGeometry(g);
    b->setText(texto);
    b->setToolTip(dica.toHtmlEscaped());
    return b;
}

} // namespace

JanelaEditarDb::JanelaEditarDb(JanelaBaseDados& janela, QWidget& principal)
    : QDialog(&principal), janela_(janela), principal_(principal),
      editor_(regras::ficheiro_db(servicos::pasta_programa()), *this)
{
    setObjectName(u"JanelaEditarDb"_s);
    setWindowTitle(u"Editar base de dados externa"_s);
    setFont(QFont(u"Tahoma"_s, 8));
    setFixedSize(largura_px, altura_px);

    Label33 = rotulo(this, {8, 8, 180, 16}, u"Palavras/Erros:"_s);
    lstErros = new QListWidget(this);
    lstErros->setGeometry(8, 26, 180, 330);
    Label34 = rotulo(this, {200, 8, 180, 16}, u"Sugestões:"_s);
    lstsugestao = new QListWidget(this);
    lstsugestao->setGeometry(200, 26, 220, 200);
    lblMensagem = rotulo(this, {200, 232, 220, 32}, u"Mensagem:"_s);
    lblMensagem->setAlignment(Qt::AlignCenter);
    lblMensagem->setWordWrap(true);

    const QString dica_eliminar = u"Eliminar a sugestão corrente"_s;
    const QString dica_guardar = u"Guardar base de dados externa"_s;
    cmbad_sugestao = botao(this, {432, 26, 166, 26}, u"&Adicionar sugestão"_s,
                           u"Adicionar nova sugestão de correcção"_s);
    cmdalterar_sugestao = botao(this, {432, 58, 166, 26}, u"A&lterar sugestão"_s,
                                u"Alterar a sugestão selecionada"_s);
    SpeedButton14 = botao(this, {432, 90, 166, 26}, u"&Eliminar sugestão"_s, dica_eliminar);
    SpeedButton8 = botao(this, {432, 122, 166, 26}, u"El&iminar palavra"_s, dica_eliminar);

    GroupBox2 = new QGroupBox(u"Procurar palavra na base de dados"_s, this);
    GroupBox2->setGeometry(200, 270, 398, 86);
    Label1 = rotulo(GroupBox2, {8, 24, 60, 16}, u"Palavra: "_s);
    Edit1 = new QLineEdit(GroupBox2);
    Edit1->setGeometry(70, 20, 200, 22);
    Button1 = botao(GroupBox2, {280, 20, 106, 24}, u"Pesquisar"_s);
    Label14 = rotulo(GroupBox2, {8, 54, 380, 16});

    SpeedButton17 = botao(this, {432, 170, 166, 26}, u"&Guardar db"_s, dica_guardar);
    SpeedButton3 = botao(this, {432, 202, 166, 26}, u"Voltar"_s, dica_guardar);
    SpeedButton4 = botao(this, {432, 234, 80, 26}, u"Exportar"_s);
    SpeedButton5 = botao(this, {518, 234, 80, 26}, u"Importar"_s);
    SpeedButton4->setVisible(false);
    SpeedButton5->setVisible(false);

    connect(lstErros, &QListWidget::itemClicked, this, &JanelaEditarDb::lstErrosClick);
    connect(lstErros, &QListWidget::currentRowChanged, this, [this] {
        if (!a_mostrar_) {
            lstErrosClick();
        }
    });
    connect(lstsugestao, &QListWidget::currentRowChanged, this, [this](int linha) {
        if (!a_mostrar_) {
            editor_.seleccionar_sugestao(linha);
        }
    });
    connect(lstsugestao, &QListWidget::itemDoubleClicked, this,
            &JanelaEditarDb::lstsugestaoDblClick);
    connect(cmbad_sugestao, &QToolButton::clicked, this, &JanelaEditarDb::cmbad_sugestaoClick);
    connect(cmdalterar_sugestao, &QToolButton::clicked, this,
            &JanelaEditarDb::cmdalterar_sugestaoClick);
    connect(SpeedButton14, &QToolButton::clicked, this, &JanelaEditarDb::SpeedButton14Click);
    connect(SpeedButton8, &QToolButton::clicked, this, &JanelaEditarDb::SpeedButton8Click);
    connect(Button1, &QToolButton::clicked, this, &JanelaEditarDb::Button1Click);
    connect(SpeedButton17, &QToolButton::clicked, this, &JanelaEditarDb::SpeedButton17Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &JanelaEditarDb::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &JanelaEditarDb::SpeedButton4Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &JanelaEditarDb::SpeedButton5Click);

    Edit1->clear();
    Label14->clear();
    if (const auto lido = editor_.carregar(); !lido) {
        mostrar_mensagem(lido.erro().mensagem);
    }
    editor_.propor_juncao();
    mostrar();
}

void JanelaEditarDb::mostrar()
{
    a_mostrar_ = true;
    QStringList palavras;
    for (const regras::TlstLegendas& r : editor_.linhas()) {
        palavras.append(r.erro);
    }
    QStringList mostradas;
    for (int i = 0; i < lstErros->count(); ++i) {
        mostradas.append(lstErros->item(i)->text());
    }
    if (mostradas != palavras) { // refilled only when the words changed: the scroll stays
        lstErros->clear();
        lstErros->addItems(palavras);
    }
    lstErros->setCurrentRow(static_cast<int>(editor_.palavra_seleccionada()));
    lstsugestao->clear();
    lstsugestao->addItems(editor_.sugestoes());
    lstsugestao->setCurrentRow(static_cast<int>(editor_.sugestao_seleccionada()));
    lblMensagem->setText(editor_.mensagem());
    Label14->setText(editor_.resultado_pesquisa());
    a_mostrar_ = false;
}

void JanelaEditarDb::lstErrosClick()
{
    if (lstErros->currentRow() >= 0) {
        editor_.seleccionar_palavra(lstErros->currentRow());
        mostrar();
    }
}

void JanelaEditarDb::lstsugestaoDblClick()
{
    cmdalterar_sugestaoClick();
}

void JanelaEditarDb::cmbad_sugestaoClick()
{
    editor_.adicionar_sugestao();
    mostrar();
}

void JanelaEditarDb::cmdalterar_sugestaoClick()
{
    editor_.alterar_sugestao();
    mostrar();
}

void JanelaEditarDb::SpeedButton14Click()
{
    editor_.eliminar_sugestao();
    mostrar();
}

void JanelaEditarDb::SpeedButton8Click()
{
    editor_.eliminar_palavra();
    mostrar();
}

void JanelaEditarDb::Button1Click()
{
    editor_.pesquisar(Edit1->text());
    mostrar();
}

void JanelaEditarDb::SpeedButton17Click()
{
    static_cast<void>(editor_.guardar()); // a failure has been shown
}

void JanelaEditarDb::SpeedButton3Click()
{
    close();
}

void JanelaEditarDb::SpeedButton4Click()
{
    static_cast<void>(editor_.exportar()); // a failure has been shown
}

void JanelaEditarDb::SpeedButton5Click()
{
    principal_.hide();
}

void JanelaEditarDb::reject()
{
    if (editor_.pode_fechar()) {
        QDialog::reject();
    }
}

void JanelaEditarDb::mostrar_mensagem(const QString& texto)
{
    janela_.mostrar_mensagem(texto);
}

std::optional<QString> JanelaEditarDb::pedir_texto(const QString& titulo, const QString& pergunta,
                                                   const QString& omissao)
{
    bool ok = false;
    const QString texto =
        QInputDialog::getText(this, titulo, pergunta, QLineEdit::Normal, omissao, &ok);
    return ok ? std::optional<QString>(texto) : std::nullopt;
}

bool JanelaEditarDb::perguntar_sim_nao(const QString& titulo, const QString& texto,
                                       regras::BotaoOmissao omissao)
{
    QMessageBox m(QMessageBox::Warning, titulo, texto, QMessageBox::Yes | QMessageBox::No, this);
    m.setTextFormat(Qt::PlainText);
    m.setDefaultButton(omissao == regras::BotaoOmissao::sim ? QMessageBox::Yes : QMessageBox::No);
    return m.exec() == QMessageBox::Yes;
}

regras::RespostaAlteracoes JanelaEditarDb::perguntar_alteracoes(const QString& titulo,
                                                                const QString& texto)
{
    return ui::perguntar_alteracoes(this, titulo, texto, QMessageBox::Cancel);
}

std::optional<QString> JanelaEditarDb::pedir_ficheiro_exportar(const QString& filtro)
{
    return escolher_ficheiro_guardar(this, {}, {}, filtro);
}

void abrir_editor_db(JanelaBaseDados& janela, QWidget& principal)
{
    janela.guardar_ini();
    janela.sessao_palavras().lista_palavras_add.clear();
    JanelaEditarDb editor(janela, principal);
    editor.move(principal.x(), principal.y());
    editor.setFixedWidth(principal.width());
    principal.hide();
    editor.exec();
    principal.show();
}

} // namespace ui
