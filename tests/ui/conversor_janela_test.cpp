#include "colunas_documento.h"
#include "janelas/janela_conversor.h"
#include "janelas/janela_principal.h"
#include "services/ficheiros.h"
#include "services/morvanti_scrambler.h"
#include "textos/legendas.h"

#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Converting the open SubRip document to MicroDVD: the written file opens again in the program
// with the same texts, and closing the converter brings the main window back.
TEST(ConversorJanela, ConverteOAbertoEOFicheiroEscritoVoltaAAbrir)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    servicos::definir_pasta_programa(pasta.path() + u'/');
    const QString exemplo = QStringLiteral(VX_FONTE) + u"/exemplos/exemplo.srt"_s;
    ui::JanelaPrincipal janela({pasta.filePath(u"vendrolix"_s), {exemplo}});
    janela.show();
    const QStringList textos = colunas::texto(janela.documento());
    ASSERT_FALSE(textos.isEmpty());

    janela.btnConverterClick();
    auto* conversor = janela.findChild<ui::JanelaConversor*>();
    ASSERT_NE(conversor, nullptr);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_FALSE(conversor->findChild<QPushButton*>(u"cmdConvertToSRT"_s)->isEnabled());

    const QString destino = pasta.filePath(u"convertida.sub"_s);
    QString sugerido;
    QString mensagem;
    conversor->escolher_destino = [&](const QString& s, analise::FormatoDestino) {
        sugerido = s;
        return destino;
    };
    conversor->mostrar_mensagem = [&](const QString& m) { mensagem = m; };
    conversor->findChild<QComboBox*>(u"CBoFramesSec"_s)->setCurrentText(u"23,976"_s);
    conversor->findChild<QPushButton*>(u"cmdConvertToMicroDVD"_s)->click();

    EXPECT_TRUE(sugerido.endsWith(u"exemplo.sub"_s));
    EXPECT_TRUE(mensagem.contains(destino)) << mensagem.toStdString();
    conversor->close();
    EXPECT_TRUE(janela.isVisible());

    janela.como_abrir(destino);
    EXPECT_EQ(janela.documento().ficheiro_legenda, destino);
    EXPECT_EQ(colunas::texto(janela.documento()), textos);
    servicos::definir_pasta_programa({});
}

// Writing over the open file asks first; "No" writes nothing.
TEST(ConversorJanela, NaoEscreveSobreOAbertoSemPerguntar)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    analise::Documento doc;
    doc.formato_legenda = u"srt"_s;
    doc.formato = analise::formato_da_extensao(doc.formato_legenda);
    doc.ficheiro_legenda = pasta.filePath(u"aberta.srt"_s);
    doc.legendas = {colunas::legenda(doc.formato, u"00:00:01,000"_s, u"00:00:02,000"_s, u"Olá"_s)};
    ui::JanelaConversor conversor(doc, nullptr);
    conversor.escolher_destino = [&](const QString&, analise::FormatoDestino) {
        return doc.ficheiro_legenda;
    };
    int perguntas = 0;
    conversor.confirmar = [&](const QString&) {
        ++perguntas;
        return false;
    };
    conversor.mostrar_mensagem = [](const QString&) {};
    conversor.cmdConvertToMicroDVDClick();
    EXPECT_EQ(perguntas, 1);
    EXPECT_FALSE(QFileInfo::exists(doc.ficheiro_legenda));
}

// Refused in Windows-1252 because its bytes would open as UTF-8: the window gives that reason
// in its question and, on "Sim", writes the conversion in UTF-8.
TEST(ConversorJanela, OfereceUtf8QuandoOAnsiAbririaComoOutroTexto)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    analise::Documento doc;
    doc.formato_legenda = u"sub"_s;
    doc.formato = analise::formato_da_extensao(doc.formato_legenda);
    doc.codificacao_legenda = servicos::Codificacao::ansi;
    doc.ficheiro_legenda = pasta.filePath(u"aberta.sub"_s);
    for (int i = 1; i <= 5; ++i) {
        doc.legendas.append(colunas::legenda(doc.formato, u"{%1}"_s.arg(i * 50),
                                             u"{%1}"_s.arg(i * 50 + 25), u"CafÃ© %1"_s.arg(i)));
    }
    ui::JanelaConversor conversor(doc, nullptr);
    const QString destino = pasta.filePath(u"convertida.srt"_s);
    conversor.escolher_destino = [&](const QString&, analise::FormatoDestino) { return destino; };
    QStringList perguntas;
    conversor.confirmar = [&](const QString& pergunta) {
        perguntas.append(pergunta);
        return true;
    };
    QString mensagem;
    conversor.mostrar_mensagem = [&](const QString& m) { mensagem = m; };
    conversor.cmdConvertToSRTClick();

    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_TRUE(perguntas[0].contains(servicos::descodificar_literal(textos::txt_msg_ansi_relida)))
        << perguntas[0].toStdString();
    EXPECT_TRUE(mensagem.contains(destino)) << mensagem.toStdString();
    const auto bytes = servicos::ler_ficheiro(destino);
    ASSERT_TRUE(bytes.ok());
    EXPECT_TRUE(bytes->startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes->contains("Caf\xC3\x83\xC2\xA9 1"));
}

} // namespace
