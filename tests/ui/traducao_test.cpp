// Qt's own buttons, file dialogs and edit menus speak European Portuguese with the translation
// the build puts beside the program.
#include "janelas/abrir_legenda_dialogo.h"
#include "janelas/dialogo_ficheiros.h"
#include "janelas/idioma.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int espera_ms = 20000;

class TraducaoQt : public testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(traducao.load(u"qt_pt_PT"_s, QStringLiteral(VX_PASTA_PROGRAMA)));
        QCoreApplication::installTranslator(&traducao);
    }

    void TearDown() override { QCoreApplication::removeTranslator(&traducao); }

    QTranslator traducao;
};

// Every text a person can see or hear (screen readers) on a widget tree, '&' removed.
QStringList textos_visiveis(QWidget& raiz)
{
    QStringList textos{raiz.windowTitle()};
    QList<QWidget*> widgets = raiz.findChildren<QWidget*>();
    widgets.append(&raiz);
    for (QWidget* w : widgets) {
        textos << w->toolTip() << w->accessibleName() << w->accessibleDescription();
        if (auto* l = qobject_cast<QLabel*>(w))
            textos << l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            textos << b->text();
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < c->count(); ++i)
                textos << c->itemText(i);
        }
        if (auto* lista = qobject_cast<QListWidget*>(w)) {
            for (int i = 0; i < lista->count(); ++i)
                textos << lista->item(i)->text();
        }
        if (auto* h = qobject_cast<QHeaderView*>(w); h != nullptr && h->model() != nullptr) {
            for (int i = 0; i < h->count(); ++i)
                textos << h->model()->headerData(i, h->orientation()).toString();
        }
        for (const QAction* a : w->actions())
            textos << a->text() << a->toolTip();
    }
    for (QString& t : textos)
        t.remove(u'&');
    textos.removeAll(QString());
    return textos;
}

// Qt's English captions of these widgets ('&' removed).
const QSet<QString> ingles{
    u"Open"_s,
    u"Save"_s,
    u"Save As"_s,
    u"Choose"_s,
    u"Cancel"_s,
    u"Look in:"_s,
    u"File name:"_s,
    u"Files of type:"_s,
    u"Directory:"_s,
    u"Back"_s,
    u"Forward"_s,
    u"Parent Directory"_s,
    u"Go back"_s,
    u"Go forward"_s,
    u"Create New Folder"_s,
    u"List View"_s,
    u"Detail View"_s,
    u"Sidebar"_s,
    u"Files"_s,
    u"Name"_s,
    u"Size"_s,
    u"Type"_s,
    u"Date Modified"_s,
    u"Rename"_s,
    u"Delete"_s,
    u"Show hidden files"_s,
    u"New Folder"_s,
    u"Computer"_s,
    u"Find Directory"_s,
    u"Recent Places"_s,
    u"Undo"_s,
    u"Redo"_s,
    u"Cut"_s,
    u"Copy"_s,
    u"Paste"_s,
    u"Select All"_s,
    u"Show Size"_s,
    u"Show Type"_s,
    u"Show Date Modified"_s,
};

// The first modal box that shows while `accao` runs: its text (the box is answered with Esc).
QString texto_da_caixa_modal(const std::function<void()>& accao)
{
    auto texto = std::make_shared<QString>();
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [texto] {
        if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            *texto = caixa->text();
            caixa->reject();
        }
    });
    vigia.start(10);
    accao();
    return *texto;
}

TEST_F(TraducaoQt, BotoesDasCaixasDeMensagem)
{
    QMessageBox caixa(QMessageBox::Question, u"t"_s, u"p"_s,
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Close |
                          QMessageBox::Cancel);

    const struct {
        QMessageBox::StandardButton botao;
        QString texto;
    } casos[] = {
        {QMessageBox::Yes, u"&Sim"_s},        {QMessageBox::No, u"&Não"_s},
        {QMessageBox::Ok, u"OK"_s},           {QMessageBox::Close, u"Fechar"_s},
        {QMessageBox::Cancel, u"Cancelar"_s},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        QAbstractButton* botao = caixa.button(c.botao);
        EXPECT_NE(botao, nullptr);
        if (botao != nullptr) {
            EXPECT_EQ(botao->text(), c.texto);
        }
    }
}

TEST_F(TraducaoQt, DialogoDeFicheirosSemIngles)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    QFile legenda(pasta.filePath(u"filme.srt"_s));
    ASSERT_TRUE(legenda.open(QIODevice::WriteOnly));
    legenda.write("1\r\n00:00:01,000 --> 00:00:02,000\r\nOla\r\n");
    legenda.close();

    const struct {
        const char* nome;
        QFileDialog::AcceptMode modo;
        QFileDialog::FileMode ficheiros;
        QString titulo;
        QString botao;
    } casos[] = {
        {"abrir", QFileDialog::AcceptOpen, QFileDialog::ExistingFile, u"Abrir"_s, u"Abrir"_s},
        {"guardar", QFileDialog::AcceptSave, QFileDialog::AnyFile, u"Guardar como"_s, u"Guardar"_s},
        {"pasta", QFileDialog::AcceptOpen, QFileDialog::Directory, u"Procurar pasta"_s,
         u"Escolher"_s},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QFileDialog dialogo(nullptr, QString(), pasta.path(), u"Legendas (*.srt *.sub)"_s);
        dialogo.setOption(QFileDialog::DontUseNativeDialog);
        dialogo.setAcceptMode(c.modo);
        dialogo.setFileMode(c.ficheiros);
        dialogo.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialogo));

        const QStringList textos = textos_visiveis(dialogo);
        for (const QString& t : textos)
            EXPECT_FALSE(ingles.contains(t)) << qPrintable(t);
        EXPECT_EQ(dialogo.windowTitle(), c.titulo);
        for (const QString& esperado :
             {c.botao, u"Cancelar"_s, u"Procurar em:"_s, u"Nome"_s, u"Tamanho"_s, u"Tipo"_s,
              u"Data de modificação"_s, u"Retroceder"_s, u"Criar nova pasta"_s})
            EXPECT_TRUE(textos.contains(esperado)) << qPrintable(esperado);
        dialogo.reject();
    }
}

// What is cut or foreign in a file dialog at its opening size: a place of the side bar, a column
// caption; then, in `pasta`, the date of its folder `nome` (European Portuguese, whole).
QStringList faltas_do_dialogo(QFileDialog& dialogo, const QString& pasta, const QString& nome)
{
    auto* barra = dialogo.findChild<QListView*>(u"sidebar"_s);
    auto* detalhes = dialogo.findChild<QTreeView*>(u"treeView"_s);
    if (barra == nullptr || detalhes == nullptr)
        return {u"sem barra lateral ou vista de detalhes"_s};
    QStringList faltas;
    const QAbstractItemModel* lugares = barra->model();
    for (int r = 0; r < lugares->rowCount(); ++r) {
        const QModelIndex lugar = lugares->index(r, 0);
        if (barra->sizeHintForIndex(lugar).width() > barra->viewport()->width())
            faltas << u"lugar cortado: "_s + lugar.data().toString();
    }
    const QHeaderView* cabecalho = detalhes->header();
    for (int i = 0; i < cabecalho->count(); ++i) {
        if (!cabecalho->isSectionHidden(i) &&
            cabecalho->sectionSize(i) < cabecalho->sectionSizeHint(i))
            faltas << u"coluna cortada: "_s +
                          cabecalho->model()->headerData(i, Qt::Horizontal).toString();
    }

    dialogo.setDirectory(pasta);
    const QAbstractItemModel* ficheiros = detalhes->model();
    int linha = -1;
    const bool lida = QTest::qWaitFor(
        [&] {
            const QModelIndex raiz = detalhes->rootIndex();
            for (int r = 0; r < ficheiros->rowCount(raiz); ++r) {
                if (ficheiros->index(r, 0, raiz).data().toString() == nome)
                    linha = r;
            }
            return linha >= 0;
        },
        espera_ms);
    if (!lida)
        return faltas << u"pasta não lida"_s;
    constexpr int coluna_data = 3;
    const QString data =
        ficheiros->index(linha, coluna_data, detalhes->rootIndex()).data().toString();
    const QString esperada =
        QLocale(QLocale::Portuguese, QLocale::Portugal)
            .toString(QFileInfo(QDir(pasta).filePath(nome)).lastModified(), QLocale::ShortFormat);
    if (data != esperada)
        faltas << u"data: "_s + data;
    if (detalhes->fontMetrics().horizontalAdvance(data) > cabecalho->sectionSize(coluna_data))
        faltas << u"data cortada: "_s + data;
    return faltas;
}

// The program's file dialogs open whole, their dates in European Portuguese.
TEST_F(TraducaoQt, DialogosDeFicheirosAbremInteirosComDatasPortuguesas)
{
    const QLocale antes;
    QLocale::setDefault(ui::locale_programa()); // as the window program does at start
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString nome = u"pasta_de_legendas"_s;
    ASSERT_TRUE(QDir(pasta.path()).mkdir(nome));

    const struct {
        const char* nome;
        std::function<void()> abrir;
    } casos[] = {
        {"abrir legenda", [] { (void)ui::abrir_legenda_dialogo(nullptr); }},
        {"guardar",
         [] { (void)ui::escolher_ficheiro_guardar(nullptr, u"t"_s, {}, u"Legendas (*.srt)"_s); }},
        {"pasta", [] { (void)ui::escolher_pasta(nullptr, u"t"_s); }},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QStringList faltas{u"nenhum diálogo"_s};
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialogo == nullptr)
                return;
            vigia.stop();
            faltas = faltas_do_dialogo(*dialogo, pasta.path(), nome);
            dialogo->reject();
        });
        vigia.start(10);
        c.abrir();
        EXPECT_TRUE(faltas.isEmpty()) << qPrintable(faltas.join(u'\n'));
    }
    QLocale::setDefault(antes);
}

TEST_F(TraducaoQt, AvisosDoDialogoDeFicheirosEmPortugues)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    QFile existente(pasta.filePath(u"filme.srt"_s));
    ASSERT_TRUE(existente.open(QIODevice::WriteOnly));
    existente.close();

    const struct {
        const char* nome;
        QFileDialog::AcceptMode modo;
        QFileDialog::FileMode ficheiros;
        QString escrito;
        QString esperado;
    } casos[] = {
        {"ficheiro em falta", QFileDialog::AcceptOpen, QFileDialog::ExistingFile,
         u"nao_existe.srt"_s, u"Ficheiro não encontrado."_s},
        {"substituir", QFileDialog::AcceptSave, QFileDialog::AnyFile, u"filme.srt"_s,
         u"filme.srt já existe."_s},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QFileDialog dialogo(nullptr, QString(), pasta.path());
        dialogo.setOption(QFileDialog::DontUseNativeDialog);
        dialogo.setAcceptMode(c.modo);
        dialogo.setFileMode(c.ficheiros);
        dialogo.show();
        dialogo.selectFile(c.escrito);
        // accept() itself: the button stays off for a name that does not exist.
        const QString texto = texto_da_caixa_modal(
            [&dialogo] { QMetaObject::invokeMethod(&dialogo, "accept", Qt::DirectConnection); });
        EXPECT_TRUE(texto.contains(c.esperado)) << qPrintable(texto);
        dialogo.reject();
    }
}

TEST_F(TraducaoQt, MenuDeEdicaoDasCaixasDeTexto)
{
    QLineEdit linha(u"texto"_s);
    const std::unique_ptr<QMenu> menu(linha.createStandardContextMenu());
    QStringList textos;
    for (const QAction* a : menu->actions()) {
        if (!a->isSeparator())
            textos << a->text().section(u'\t', 0, 0).remove(u'&');
    }
    EXPECT_FALSE(textos.isEmpty());
    for (const QString& t : textos)
        EXPECT_FALSE(ingles.contains(t)) << qPrintable(t);
    EXPECT_TRUE(textos.contains(u"Copiar"_s));
    EXPECT_TRUE(textos.contains(u"Seleccionar tudo"_s));
}

} // namespace
