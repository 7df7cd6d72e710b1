// Qt's own buttons speak European Portuguese with the translation the build puts beside the
// program.
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(TraducaoQt, BotoesDasCaixasDeMensagem)
{
    QTranslator traducao;
    ASSERT_TRUE(traducao.load(u"qt_pt_PT"_s, QStringLiteral(VX_PASTA_PROGRAMA)));
    QCoreApplication::installTranslator(&traducao);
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
        ASSERT_NE(caixa.button(c.botao), nullptr);
        EXPECT_EQ(caixa.button(c.botao)->text(), c.texto);
    }
    QCoreApplication::removeTranslator(&traducao);
}

} // namespace
