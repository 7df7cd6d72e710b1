// The dictionary mode end to end: a run of the analysis engine with the word files and phrase
// files the build generated into the program folder.
#include "analysis/modo_dicionario.h"
#include "analysis/preparacao_analise.h"
#include "colunas_documento.h"
#include "exame_teste.h"
#include "legendas/abrir_legenda.h"
#include "relator_gravador.h"
#include "textos/dicionario.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using analise::teste::DonoRecolhe;
using analise::teste::texto;

struct Exame {
    analise::ResultadoAnalise resultado;
    qsizetype palavras = 0; ///< words of the subtitle texts
};

/// A dictionary run of the file with the program folder's word files.
Exame examinar_dicionario(const QString& ficheiro)
{
    Exame exame;
    const auto aberto = analise::AbrirFicheiroLegenda(ficheiro, analise::OpcoesAbertura{});
    if (!aberto) {
        ADD_FAILURE() << "não abre: " << aberto.erro().mensagem.toStdString();
        return exame;
    }
    analise::EntradaPreparacao entrada{aberto.valor(), {}, {}, {}, {}, false, false, {}, {}, {}};
    entrada.opcoes.chkDicionario = true;
    entrada.carga.pasta_programa = QStringLiteral(VX_PASTA_PROGRAMA "/");
    analise::Preparacao p = analise::preparar_analise(entrada);
    EXPECT_FALSE(p.erro_dicionario.has_value());
    DonoRecolhe dono;
    analise::MotorAnalise motor(dono);
    motor.definir_verificar_dicionario(std::move(p.verificar_dicionario));
    motor.executar_aqui(std::move(p.instantaneo));
    EXPECT_EQ(dono.fim, analise::FimAnalise::concluida);
    exame.resultado = dono.resultado;

    static const QRegularExpression palavra(u"[\\p{L}\\p{N}]+(?:-[\\p{L}\\p{N}]+)*"_s);
    for (const QString& legenda : colunas::texto(aberto.valor())) {
        for (auto it = palavra.globalMatch(legenda); it.hasNext(); it.next())
            ++exame.palavras;
    }
    return exame;
}

QStringList palavras_desconhecidas(const analise::ResultadoAnalise& r)
{
    QStringList palavras;
    for (const analise::Ocorrencia& l : r.linhas) {
        EXPECT_EQ(l.mensagem_erro, texto(textos::txt_tipo_palavra_desconhecida));
        palavras.append(l.palavra_erro);
    }
    return palavras;
}

// Rare words of the set (a documentary's "roazes", "cagarra") are missing from the word list:
// the bound holds for the ten films together, and each film's figure is recorded.
TEST(ModoDicionario, LegendasEuropeiasQuaseSemPalavrasDesconhecidas)
{
    const QDir pasta(QStringLiteral(VX_FONTE "/tests/fixtures/avaliacao/europeu"));
    const QStringList ficheiros = pasta.entryList({u"*.srt"_s}, QDir::Files, QDir::Name);
    ASSERT_FALSE(ficheiros.isEmpty());
    qsizetype palavras = 0;
    QStringList desconhecidas;
    for (const QString& nome : ficheiros) {
        SCOPED_TRACE(nome.toStdString());
        const Exame exame = examinar_dicionario(pasta.filePath(nome));
        const QStringList deste = palavras_desconhecidas(exame.resultado);
        ASSERT_GT(exame.palavras, 0);
        RecordProperty(nome.toStdString(),
                       QString::number(1000.0 * static_cast<double>(deste.size()) /
                                           static_cast<double>(exame.palavras),
                                       'f', 2)
                           .toStdString());
        EXPECT_TRUE(
            exame.resultado.veredicto.texto_resultado.startsWith(texto(textos::txt_dic_resultado)));
        palavras += exame.palavras;
        desconhecidas += deste;
    }
    const double por_mil =
        1000.0 * static_cast<double>(desconhecidas.size()) / static_cast<double>(palavras);
    EXPECT_LT(por_mil, 5.0) << desconhecidas.join(u", "_s).toStdString();
}

// The first twenty subtitles of a European film with seven words misspelled; "relojio" stands
// twice and is reported once.
TEST(ModoDicionario, ErrosPlantadosSaoTodosReportados)
{
    const Exame exame =
        examinar_dicionario(QStringLiteral(VX_FIXTURES "/dicionario_erros_plantados.srt"));
    QStringList encontradas = palavras_desconhecidas(exame.resultado);
    encontradas.sort();
    QStringList plantadas = {u"vitíma"_s,  u"telemovél"_s,  u"relojio"_s,   u"Cientifíca"_s,
                             u"Diz-lhw"_s, u"cordenador"_s, u"pastelarai"_s};
    plantadas.sort();
    EXPECT_EQ(encontradas, plantadas);
}

} // namespace
