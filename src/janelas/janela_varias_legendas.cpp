#include "janelas/janela_varias_legendas.h"

#include "controlos/largador_ficheiros.h"
#include "janelas/rotulos.h"
#include "services/ficheiros.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <fcntl.h>

using namespace Qt::Literals::StringLiterals;

namespace ui {

namespace {

// How long a killed quiet run is given to end when the window closes.
constexpr int espera_fim_processo_ms = 2000;

// How often the lock is tried again while another run holds it.
constexpr int intervalo_tranca_ms = 100;

} // namespace

JanelaVariasLegendas::JanelaVariasLegendas(QString programa, QWidget* pai)
    : QDialog(pai), programa_(std::move(programa))
{
    setObjectName(u"frmVariasLegendas"_s);
    setWindowTitle(u"Analisar várias legendas"_s);
    resize(largura_px, altura_px);

    Label1 = rotulo(this, u"Arrasta os ficheiros para aqui:"_s);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(u"ListBox1"_s);
    SpeedButton1 = new QPushButton(u"Analisar"_s, this);
    SpeedButton1->setObjectName(u"SpeedButton1"_s);
    SpeedButton2 = new QPushButton(u"Limpar"_s, this);
    SpeedButton2->setObjectName(u"SpeedButton2"_s);
    chkAnaliseRapida = new QCheckBox(u"Análise completa"_s, this);
    chkAnaliseRapida->setObjectName(u"chkAnaliseRapida"_s);
    cbCC = new QCheckBox(u"Separa legendas CC"_s, this);
    cbCC->setObjectName(u"cbCC"_s);
    cbCC->setChecked(true);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(u"Memo1"_s);
    Memo1->clear();
    Memo1->setReadOnly(true);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(SpeedButton1);
    botoes->addWidget(SpeedButton2);
    botoes->addWidget(chkAnaliseRapida);
    botoes->addWidget(cbCC);
    botoes->addStretch();
    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(Label1);
    coluna->addWidget(ListBox1, 1);
    coluna->addLayout(botoes);
    coluna->addWidget(Memo1, 1);

    FileDropper1 = new controlos::LargadorFicheiros(this);
    FileDropper1->on_add_file = [this](const QString& ficheiro) {
        FileDropper1AddFile(ficheiro);
        return true;
    };
    FileDropper1->set_target(ListBox1);

    connect(SpeedButton1, &QPushButton::clicked, this, &JanelaVariasLegendas::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &JanelaVariasLegendas::SpeedButton2Click);
}

JanelaVariasLegendas::~JanelaVariasLegendas()
{
    parar_lote();
}

void JanelaVariasLegendas::FileDropper1AddFile(const QString& ficheiro)
{
    if (analise::aceitar_ficheiro_varias(ficheiro)) {
        ListBox1->addItem(ficheiro);
    }
}

void JanelaVariasLegendas::SpeedButton2Click()
{
    if (lote_em_curso()) {
        return;
    }
    ListBox1->clear();
    Memo1->clear();
}

void JanelaVariasLegendas::SpeedButton1Click()
{
    // Every quiet run writes the same result file: one batch at a time.
    if (lote_em_curso()) {
        return;
    }
    QStringList ficheiros;
    for (int i = 0; i < ListBox1->count(); ++i) {
        ficheiros.append(ListBox1->item(i)->text());
    }
    lote_ = std::make_unique<analise::LoteVariasLegendas>(
        ficheiros, analise::OpcoesLote{chkAnaliseRapida->isChecked(), cbCC->isChecked()},
        analise::PastasLote{servicos::pasta_programa(), servicos::pasta_temporaria()});
    mostrar_ocupado(true);
    QTimer::singleShot(0, this, &JanelaVariasLegendas::passo_lote);
}

// One file per turn of the event loop, so the window keeps answering.
void JanelaVariasLegendas::passo_lote()
{
    if (!lote_ || processo_ != nullptr) {
        return;
    }
    const analise::PassoLote passo = lote_->avancar();
    escrever_registo();
    switch (passo) {
    case analise::PassoLote::ficheiro_tratado:
        QTimer::singleShot(0, this, &JanelaVariasLegendas::passo_lote);
        return;
    case analise::PassoLote::execucao_pedida:
        iniciar_execucao();
        return;
    case analise::PassoLote::fim:
        terminar_lote();
        return;
    }
}

void JanelaVariasLegendas::iniciar_execucao()
{
    if (!lote_ || processo_ != nullptr) {
        return;
    }
    if (!tranca_) {
        // Taken without waiting, so the window keeps answering; tried again while another run
        // (another window or a command line) has it.
        auto tentada =
            servicos::TrancaFicheiro::tentar(servicos::ficheiro_tranca(servicos::pasta_programa()));
        if (!tentada) {
            lote_->execucao_terminada(false); // no run: the file is left where it is
            escrever_registo();
            QTimer::singleShot(0, this, &JanelaVariasLegendas::passo_lote);
            return;
        }
        if (!tentada.valor()) {
            QTimer::singleShot(intervalo_tranca_ms, this, &JanelaVariasLegendas::iniciar_execucao);
            return;
        }
        tranca_ = std::move(tentada.valor());
    }
    // An argument list, never a command line: the path reaches the program as it is. The run is
    // handed the lock's descriptor and told which it is.
    const int fd = tranca_->descritor();
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QString::fromLatin1(servicos::variavel_tranca_herdada), QString::number(fd));
    processo_ = new QProcess(this);
    processo_->setProcessEnvironment(ambiente);
    processo_->setChildProcessModifier([fd] { ::fcntl(fd, F_SETFD, 0); });
    processo_->setProgram(programa_);
    processo_->setArguments(lote_->argumentos_execucao());
    processo_->setWorkingDirectory(QFileInfo(programa_).absolutePath());
    processo_->setStandardOutputFile(QProcess::nullDevice());
    processo_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(processo_, &QProcess::finished, this, [this](int codigo, QProcess::ExitStatus estado) {
        execucao_terminada(estado == QProcess::NormalExit && codigo == 0);
    });
    connect(processo_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError erro) {
        if (erro == QProcess::FailedToStart) { // no finished signal follows
            execucao_terminada(false);
        }
    });
    lote_->execucao_iniciada();
    processo_->start();
}

void JanelaVariasLegendas::execucao_terminada(bool com_sucesso)
{
    if (processo_ == nullptr) {
        return;
    }
    processo_->disconnect(this);
    processo_->deleteLater();
    processo_ = nullptr;
    if (lote_) {
        lote_->execucao_terminada(com_sucesso);
        escrever_registo();
        QTimer::singleShot(0, this, &JanelaVariasLegendas::passo_lote);
    }
    tranca_.reset(); // the result was read: the next run may write it
}

void JanelaVariasLegendas::escrever_registo()
{
    if (!lote_) {
        return;
    }
    for (const QString& linha : lote_->tirar_registo()) {
        Memo1->appendPlainText(linha);
    }
}

void JanelaVariasLegendas::terminar_lote()
{
    lote_.reset();
    mostrar_ocupado(false);
    emit lote_terminado();
}

void JanelaVariasLegendas::parar_lote()
{
    if (processo_ != nullptr) {
        processo_->disconnect(this);
        processo_->kill();
        processo_->waitForFinished(espera_fim_processo_ms);
        delete processo_;
        processo_ = nullptr;
    }
    if (lote_) {
        lote_->parar();
        lote_.reset();
        mostrar_ocupado(false);
    }
    tranca_.reset();
}

void JanelaVariasLegendas::mostrar_ocupado(bool ocupado)
{
    SpeedButton1->setEnabled(!ocupado);
    SpeedButton2->setEnabled(!ocupado);
}

void JanelaVariasLegendas::done(int resultado)
{
    parar_lote();
    FileDropper1->set_target(nullptr);
    QDialog::done(resultado);
}

} // namespace ui
