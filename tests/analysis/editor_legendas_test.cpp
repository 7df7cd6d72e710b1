#include "analysis/editor_legendas.h"
#include "colunas_documento.h"
#include "disco_cheio.h"
#include "exame_teste.h"
#include "relator_gravador.h"
#include "services/codificacao_texto.h"
#include "services/ficheiros.h"
#include "textos/analise.h"
#include "textos/dicionario.h"
#include "textos/gravacao_editor.h"
#include "textos/legendas.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

using namespace Qt::Literals::StringLiterals;

namespace analise {

void PrintTo(const TrocaLinhas& t, std::ostream* os)
{
    *os << '{' << t.inicio << ", " << t.removidas << ", " << t.inseridas << '}';
}

} // namespace analise

namespace {

using analise::Direccao;
using analise::EditorLegendas;
using analise::Ocorrencia;

using analise::teste::texto;

// The editor as the rich edit counts it: one position per character of the "|" form.
class VistaFalsa : public analise::VistaEditor {
  public:
    void mostrar_texto(const QString& t) override
    {
        barras = analise::texto_unido(analise::texto_linhas(t));
        inicio = 0;
        comprimento = 0;
    }

    void destacar_erro(qsizetype i, qsizetype c) override
    {
        inicio = i;
        comprimento = c;
    }

    void substituir_erro(qsizetype i, qsizetype c, const QString& por) override
    {
        barras.replace(i, c, analise::texto_unido(por));
        inicio = i;
        comprimento = por.size();
    }

    [[nodiscard]] QString texto_seleccionado() const override
    {
        return analise::texto_crlf(colunas::linhas(barras.mid(inicio, comprimento)));
    }

    // The rows as a list view would hold them, kept from the notifications alone.
    void actualizar(analise::Mudancas m) override
    {
        mudancas.append(m);
        if (m.testFlag(analise::Mudanca::erros))
            erros_vistos = editor->erros();
        if (m.testFlag(analise::Mudanca::legendas))
            legendas_vistas = colunas::texto(*doc);
    }

    void erros_trocados(const analise::TrocaLinhas& t) override
    {
        trocas_erros.append(t);
        erros_vistos.remove(t.inicio, t.removidas);
        for (qsizetype i = t.inicio; i < t.inicio + t.inseridas; ++i)
            erros_vistos.insert(i, editor->erros().at(i));
    }

    void legendas_trocadas(const analise::TrocaLinhas& t) override
    {
        trocas_legendas.append(t);
        legendas_vistas.remove(t.inicio, t.removidas);
        for (qsizetype i = t.inicio; i < t.inicio + t.inseridas; ++i)
            legendas_vistas.insert(i, colunas::texto(*doc).at(i));
    }

    /// Forgets what was heard so far; the rows kept stay.
    void esquecer()
    {
        mudancas.clear();
        trocas_erros.clear();
        trocas_legendas.clear();
    }

    /// Types over the shown text (the user's own edit), which the view hands to the presenter.
    void escrever(const QString& novo_barras)
    {
        barras = novo_barras;
        editor->texto_editado(analise::texto_crlf(colunas::linhas(barras)));
    }

    QString barras;
    qsizetype inicio = 0;
    qsizetype comprimento = 0;

    analise::EditorLegendas* editor = nullptr;
    const analise::Documento* doc = nullptr;
    QList<analise::Mudancas> mudancas;
    QList<analise::TrocaLinhas> trocas_erros;
    QList<analise::TrocaLinhas> trocas_legendas;
    QList<Ocorrencia> erros_vistos;
    QStringList legendas_vistas;
};

class AvisosFalsos : public analise::AvisosEditor {
  public:
    void mostrar_mensagem(const QString& t) override { mensagens.append(t); }

    bool perguntar(const QString& t) override
    {
        perguntas.append(t);
        return resposta;
    }

    analise::RespostaAlteracoes perguntar_alteracoes(const QString& t) override
    {
        perguntas.append(t);
        return resposta_alteracoes;
    }

    void copiar_texto(const QString& t) override { copiado = t; }

    void executar_programa(const QString& f, const QStringList& a) override
    {
        programa = f;
        argumentos = a;
    }

    void abrir_frame_adicionar() override { ++frames; }

    QStringList mensagens;
    QStringList perguntas;
    bool resposta = false;
    analise::RespostaAlteracoes resposta_alteracoes = analise::RespostaAlteracoes::cancelar;
    QString copiado;
    QString programa;
    QStringList argumentos;
    int frames = 0;
};

Ocorrencia linha(int n, int posicao, const QString& tipo, const QString& erro,
                 const QString& sugestao)
{
    return {n, posicao, tipo, erro, sugestao};
}

analise::Documento documento(const QStringList& textos_legendas)
{
    analise::Documento d;
    d.formato_legenda = u"srt"_s;
    d.formato = analise::formato_da_extensao(d.formato_legenda);
    for (qsizetype i = 0; i < textos_legendas.size(); ++i) {
        d.legendas.append(colunas::legenda(d.formato, u"00:00:0%1,000"_s.arg(i),
                                           u"00:00:0%1,500"_s.arg(i),
                                           colunas::linhas(textos_legendas[i])));
        d.legendas.last().numero = QString::number(i + 1);
    }
    d.total_legendas_txt = u"10"_s;
    return d;
}

// A presenter over a document, with every detector of the re-check switched off so that the
// tests see only the rows they give.
struct Banco {
    explicit Banco(const QStringList& legendas) : doc(documento(legendas))
    {
        analise::OpcoesAnalise o;
        o.chkRemoverEspacosEntreNr = false;
        o.chkEspacosDesnecessarios = false;
        o.chkErrosOCR = false;
        o.chkTraduAuto = false;
        o.cbErrosPercent = false;
        vista.editor = &editor;
        vista.doc = &doc;
        editor.definir_analise(o, {}, {});
        editor.documento_carregado();
    }

    void abrir(qsizetype i)
    {
        editor.seleccionar_erro(i);
        editor.abrir_erro_seleccionado();
    }

    analise::Documento doc;
    VistaFalsa vista;
    AvisosFalsos avisos;
    EditorLegendas editor{doc, vista, avisos};
};

const QString tipo_ocr = u"Erro de OCR: "_s;
const QString tipo_geral = u"Erro a corrigir: "_s;

TEST(EditorSugestoes, CortarSugestoes)
{
    const struct {
        const char* nome;
        QString sugestao;
        QString erro;
        QStringList esperado;
    } casos[] = {
        {"tres", u"a, b, c"_s, u"x"_s, {u"a"_s, u"b"_s, u"c"_s}},
        {"repetida", u"a, a"_s, u"x"_s, {u"a"_s}},
        {"virgula com espaco", u","_s, u" ,"_s, {u","_s}},
        {"vazia", QString(), u"x"_s, {}},
        {"inteira", u"a, b"_s, texto(textos::txt_erro_sugestao_inteira), {u"a, b"_s, u"b"_s}},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(analise::cortar_sugestoes(c.sugestao, c.erro), c.esperado);
    }
}

TEST(EditorSugestoes, PosicaoNoEditor)
{
    const struct {
        const char* nome;
        QString texto;
        qsizetype posicao;
        analise::PosicaoEditor esperado;
    } casos[] = {
        {"segunda linha", u"Olá|mundo"_s, 5, {4, 5}},
        {"primeira posicao", u"ab|cd"_s, 1, {0, 0}},
        {"depois de uma quebra", u"0123456789|abcdef"_s, 12, {11, 12}},
        {"duas quebras", u"a|b|c"_s, 5, {4, 6}},
        {"posicao zero", u"abc"_s, 0, {0, 0}},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(analise::posicao_no_editor(c.texto, c.posicao), c.esperado);
    }
}

TEST(EditorSugestoes, DescontarAspasNuncaNegativo)
{
    EXPECT_EQ(analise::descontar_aspas(0, u"\"Isto\""), 0);
    EXPECT_EQ(analise::descontar_aspas(1, u"\"Isto\""), 0);
    EXPECT_EQ(analise::descontar_aspas(5, u"ab\"cdef"), 4);
    EXPECT_EQ(analise::descontar_aspas(5, u"abcdef"), 5);
    EXPECT_EQ(analise::descontar_aspas(3, u""), 3);
}

TEST(EditorSugestoes, InicioDeFrase)
{
    EXPECT_TRUE(analise::inicio_de_frase(6, u"Fim. ola"));
    EXPECT_FALSE(analise::inicio_de_frase(3, u"a ola"));
    EXPECT_FALSE(analise::inicio_de_frase(3, u"  ola"));
    EXPECT_TRUE(analise::inicio_de_frase(1, u"ola"));
    EXPECT_TRUE(analise::inicio_de_frase(3, u"- ola"));
}

TEST(EditorSugestoes, RemoverEspacosDuplos)
{
    const struct {
        qsizetype espacos;
        qsizetype ficam;
    } casos[] = {{2, 1}, {32, 1}, {33, 2}, {40, 2}};

    for (const auto& c : casos) {
        SCOPED_TRACE(c.espacos);
        EXPECT_EQ(analise::remover_espacos_duplos(u"a"_s + QString(c.espacos, u' ') + u"b"_s),
                  u"a"_s + QString(c.ficam, u' ') + u"b"_s);
    }
}

// A line break inside the replaced span goes back where the replacement has room for it.
TEST(EditorSugestoes, SubstituicaoGuardaAsQuebras)
{
    const struct {
        const char* nome;
        QString texto;  ///< "|" between lines
        QString trecho; ///< the span replaced, as it stands in texto
        QString por;    ///< "|" between lines
        QString esperado;
    } casos[] = {
        {"nas palavras iguais do inicio", u"você precisava|descansar."_s, u"precisava|descansar"_s,
         u"precisava de descansar"_s, u"você precisava|de descansar."_s},
        {"nas palavras iguais do fim", u"Mas porque|razão?"_s, u"porque|razão"_s,
         u"por que razão"_s, u"Mas por que|razão?"_s},
        {"sem diferenca de caixa", u"Voce|sabe"_s, u"Voce|sabe"_s, u"você sabe"_s, u"você|sabe"_s},
        {"no meio, o espaco mais perto", u"ela|vai"_s, u"ela|vai"_s, u"elas vão"_s, u"elas|vão"_s},
        {"duas quebras", u"um|dois|três"_s, u"um|dois|três"_s, u"um e dois três"_s,
         u"um|e dois|três"_s},
        {"sem espaco, o de antes", u"Vou a|a casa"_s, u"a|a"_s, u"à"_s, u"Vou|à casa"_s},
        {"sem espaco, o de depois", u"a|a casa"_s, u"a|a"_s, u"à"_s, u"à|casa"_s},
        {"sem espaco nenhum, junta", u"10|000"_s, u"10|000"_s, u"10000"_s, u"10000"_s},
        {"a sugestao com a sua quebra", u"ela|vai"_s, u"ela|vai"_s, u"elas|vão"_s, u"elas|vão"_s},
        {"sem quebra no trecho", u"ela|vai embora"_s, u"vai"_s, u"foi"_s, u"ela|foi embora"_s},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString t = colunas::linhas(c.texto);
        const qsizetype inicio = c.texto.indexOf(c.trecho);
        ASSERT_GE(inicio, 0);
        const analise::Substituicao s =
            analise::substituicao_com_quebras(t, inicio, c.trecho.size(), colunas::linhas(c.por));
        EXPECT_EQ(QString(t).replace(s.inicio, s.comprimento, s.por), colunas::linhas(c.esperado));
    }
}

TEST(EditorSugestoes, FicheiroCorrigirSempre)
{
    const QString sep = texto(textos::txt_sep_tempo);
    const auto pares = analise::ler_corrigir_sempre(
        {u"voce"_s + sep + u"você"_s, u"sem separador"_s, u"a"_s + sep});
    EXPECT_EQ(pares.erros, (QStringList{u"voce"_s, QString(), u"a"_s}));
    EXPECT_EQ(pares.sugestoes, (QStringList{u"você"_s, u"separador"_s, QString()}));

    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString p = pasta.path() + u"/"_s;
    EXPECT_EQ(analise::carregar_corrigir_sempre(p), analise::ParesCorrigirSempre{});
    ASSERT_TRUE(servicos::guardar_texto_utf8(p + texto(textos::txt_ficheiro_corrigir_sempre),
                                             u"naõ"_s + sep + u"não"_s));
    const auto lidos = analise::carregar_corrigir_sempre(p);
    EXPECT_EQ(lidos.erros, QStringList{u"naõ"_s});
    EXPECT_EQ(lidos.sugestoes, QStringList{u"não"_s});
}

TEST(EditorSugestoes, SeleccaoParaForaNuncaQuebraLinhasNemArgumentos)
{
    EXPECT_EQ(analise::texto_uma_linha(u"a\"b\r\nc\u2029d"), u"a b  c d"_s);
    const QString arg = analise::argumento_programa_palavra(u"Ola\" -x \"\r\nrm");
    EXPECT_FALSE(arg.contains(u'"'));
    EXPECT_FALSE(arg.contains(u'\n'));
    EXPECT_FALSE(arg.contains(u'\r'));
    EXPECT_TRUE(arg.startsWith(u"ola"_s));
}

// ---- Opening an error: re-casing, completing and ordering ----------------------------------

TEST(EditorLegendas, SugestoesAoAbrir)
{
    const struct {
        const char* nome;
        QStringList legendas;
        Ocorrencia erro;
        QStringList esperado;
    } casos[] = {
        {"maiuscula inicial",
         {u"Casa grande"_s},
         linha(1, 1, tipo_geral, u"Casa"_s, u"coisa"_s),
         {u"Coisa"_s}},
        {"tudo maiusculas",
         {u"lSTO é"_s},
         linha(1, 1, tipo_geral, u"lSTO"_s, u"isto"_s),
         {u"ISTO"_s, u"isto"_s}},
        {"minuscula fica",
         {u"a casa"_s},
         linha(1, 3, tipo_geral, u"casa"_s, u"coisa, loja"_s),
         {u"coisa"_s, u"loja"_s}},
        {"L ganha a minuscula",
         {u"a Ls"_s},
         linha(1, 3, tipo_geral, u"Ls"_s, u"Lá"_s),
         {u"Lá"_s, u"lá"_s}},
        {"caixa sem duplicados",
         {u"e lsto"_s},
         linha(1, 3, tipo_ocr, u"lsto"_s, u"isto, Isto"_s),
         {u"isto"_s, u"Isto"_s}},
        {"caixa depois de ponto",
         {u"Fim. lsto"_s},
         linha(1, 6, tipo_ocr, u"lsto"_s, u"isto, Isto"_s),
         {u"Isto"_s, u"isto"_s}},
        {"caixa depois de letra",
         {u"e a lsto"_s},
         linha(1, 5, tipo_ocr, u"lsto"_s, u"isto"_s),
         {u"isto"_s, u"Isto"_s}},
        {"caixa primeira legenda",
         {u"lsto"_s},
         linha(1, 1, tipo_ocr, u"lsto"_s, u"isto"_s),
         {u"Isto"_s, u"isto"_s}},
        {"caixa anterior sem ponto",
         {u"a casa"_s, u"lsto"_s},
         linha(2, 1, tipo_ocr, u"lsto"_s, u"isto"_s),
         {u"isto"_s, u"Isto"_s}},
        {"caixa anterior com ponto",
         {u"a casa."_s, u"lsto"_s},
         linha(2, 1, tipo_ocr, u"lsto"_s, u"isto"_s),
         {u"Isto"_s, u"isto"_s}},
        {"caixa anterior com virgula",
         {u"a casa,"_s, u"lsto"_s},
         linha(2, 1, tipo_ocr, u"lsto"_s, u"isto"_s),
         {u"Isto"_s, u"isto"_s}},
        {"aspas no inicio",
         {u"\"lsto"_s},
         linha(1, 2, tipo_ocr, u"lsto"_s, u"isto"_s),
         {u"Isto"_s, u"isto"_s}},
        {"sem sugestao",
         {u"a casa"_s},
         linha(1, 3, tipo_geral, u"casa"_s, QString()),
         {texto(textos::txt_sem_sugestao)}},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Banco b(c.legendas);
        b.editor.definir_erros({c.erro});
        b.abrir(0);
        EXPECT_EQ(b.editor.estado_painel().sugestoes, c.esperado);
    }
}

TEST(EditorLegendas, AbrirDestacaNaSegundaLinha)
{
    Banco b({u"Olá|mundo"_s});
    b.editor.definir_erros({linha(1, 5, tipo_geral, u"mundo"_s, u"Mundo"_s)});
    b.abrir(0);
    EXPECT_EQ(b.editor.inicio_erro_editor(), 4);
    EXPECT_EQ(b.editor.inicio_erro_texto(), 5);
    EXPECT_EQ(b.vista.texto_seleccionado(), u"mundo"_s);
    EXPECT_EQ(analise::texto_crlf(colunas::linhas(b.vista.barras)), u"Olá\r\nmundo"_s);
    EXPECT_EQ(b.editor.estado_painel().estado, analise::EstadoSugestoes::activo);
}

TEST(EditorLegendas, MaisDeDuasLinhasAbreSemSugestao)
{
    Banco b({u"a|b|c"_s});
    b.editor.definir_erros({linha(1, 1, u"Mais de 2 linhas"_s, {}, {})});
    b.abrir(0);
    EXPECT_EQ(b.vista.comprimento, 0);
    EXPECT_EQ(b.editor.estado_painel().estado, analise::EstadoSugestoes::sem_sugestao);
    EXPECT_FALSE(b.editor.estado_painel().corrigir_activo);
    EXPECT_TRUE(b.editor.estado_painel().ignorar_activo);
}

TEST(EditorLegendas, LinhaParaAlemDaUltimaLimpaOPainel)
{
    Banco b({u"um"_s, u"dois"_s});
    b.editor.definir_erros({linha(7, 1, tipo_geral, u"x"_s, u"y"_s)});
    b.abrir(0);
    EXPECT_EQ(b.vista.barras, QString());
    EXPECT_EQ(b.editor.estado_painel().estado, analise::EstadoSugestoes::limpo);
    // Nothing shown, so nothing is written back over a subtitle.
    b.editor.passar_erro(Direccao::avancar);
    EXPECT_EQ(colunas::texto(b.doc), (QStringList{u"um"_s, u"dois"_s}));
    EXPECT_FALSE(b.editor.alteracoes_por_guardar());
}

TEST(EditorLegendas, PainelLimpoNaoEscreveNada)
{
    Banco b({u"uma casa"_s, u"outra"_s});
    b.editor.definir_erros({linha(1, 5, tipo_geral, u"casa"_s, u"coisa"_s)});
    b.abrir(0);
    b.editor.limpar(); // the window cleared the editor after a refused file
    b.editor.passar_erro(Direccao::avancar);
    EXPECT_EQ(colunas::texto(b.doc).at(0), u"uma casa"_s);
    EXPECT_FALSE(b.editor.alteracoes_por_guardar());
    EXPECT_FALSE(b.editor.estado_painel().passos_activos);
}

// ---- Correcting ------------------------------------------------------------------------------

TEST(EditorLegendas, SeleccaoDepoisDeCorrigir)
{
    const struct {
        const char* nome;
        int linhas;
        qsizetype corrigida;
        qsizetype esperada;
        qsizetype clicada = -1; ///< a row selected by a click after the opening
    } casos[] = {
        {"a unica", 1, 0, -1},
        {"a primeira de varias", 3, 0, -1},
        {"a segunda", 3, 1, 0},
        {"a ultima", 3, 2, 1},
        {"a primeira, com a terceira clicada", 3, 0, -1, 2},
        {"a ultima, com a primeira clicada", 3, 2, 1, 0},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QStringList legendas;
        QList<Ocorrencia> erros;
        for (int i = 1; i <= c.linhas; ++i) {
            legendas.append(u"uma casa"_s);
            erros.append(linha(i, 5, tipo_geral, u"casa"_s, u"coisa"_s));
        }
        Banco b(legendas);
        b.editor.definir_erros(erros);
        b.abrir(c.corrigida);
        if (c.clicada >= 0)
            b.editor.seleccionar_erro(c.clicada);
        b.editor.corrigir();
        EXPECT_EQ(b.editor.erros().size(), c.linhas - 1);
        EXPECT_FALSE(b.editor.erros().contains(erros.at(c.corrigida))); // the row corrected
        EXPECT_EQ(b.editor.erro_seleccionado_indice(), c.esperada);
        EXPECT_EQ(b.vista.barras, u"uma coisa"_s);
        EXPECT_TRUE(b.editor.alteracoes_por_guardar());
        EXPECT_FALSE(b.editor.estado_painel().corrigir_activo);
    }
}

TEST(EditorLegendas, ApagarEspacosEntreNrApagaODestaque)
{
    Banco b({u"1 000 euros"_s});
    b.editor.definir_erros(
        {linha(1, 2, u"Espaços entre números"_s, u" "_s, u"Apagar Espaços Entre Nr"_s)});
    b.abrir(0);
    b.editor.corrigir();
    EXPECT_EQ(b.vista.barras, u"1000 euros"_s);
}

// A correction goes into the document as it is made; the view only shows it.
TEST(EditorLegendas, CorreccaoEscritaLogoNoDocumento)
{
    Banco b({u"uma casa|na rua"_s, u"outra"_s});
    b.editor.definir_erros({linha(1, 10, tipo_geral, u"na"_s, u"Na"_s)});
    b.abrir(0);
    b.editor.corrigir();
    EXPECT_EQ(colunas::texto(b.doc).at(0), u"uma casa|Na rua"_s);
    EXPECT_EQ(b.vista.barras, colunas::texto(b.doc).at(0));
    EXPECT_TRUE(b.editor.alteracoes_por_guardar());

    Banco espacos({u"1 000 euros"_s});
    espacos.editor.definir_erros(
        {linha(1, 2, u"Espaços entre números"_s, u" "_s, u"Apagar Espaços Entre Nr"_s)});
    espacos.abrir(0);
    espacos.editor.corrigir();
    EXPECT_EQ(colunas::texto(espacos.doc).at(0), u"1000 euros"_s);
}

// A "|" the user types is a character of the line, not a line break: it is saved as typed.
TEST(EditorLegendas, BarraEscritaNoEditorGuardadaComoBarra)
{
    Banco b({u"um"_s, u"dois"_s});
    b.editor.mostrar_legenda(0);
    b.editor.texto_editado(u"um|dois\r\ntrês"_s);
    EXPECT_EQ(b.doc.legendas.at(0).texto, u"um|dois\ntrês"_s);
    EXPECT_EQ(analise::processar_srt(b.doc).at(2), u"um|dois\r\ntrês"_s);
}

// A correction whose error holds a line break keeps the break, whichever road corrects it.
TEST(EditorLegendas, CorreccaoComQuebraGuardaAsLinhas)
{
    const struct {
        const char* nome;
        void (*corrigir)(Banco&);
    } casos[] = {
        {"Corrige",
         [](Banco& b) {
             b.abrir(0);
             b.editor.corrigir();
         }},
        {"duplo clique",
         [](Banco& b) {
             b.abrir(0);
             b.editor.corrigir_e_avancar();
         }},
        {"Autocorrigir", [](Banco& b) { b.editor.autocorrigir_todos(); }},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Banco b({u"Você precisava|descansar."_s, u"fim"_s});
        auto o = b.editor.opcoes();
        o.avancar_apos_corrigir = true;
        b.editor.definir_opcoes(o);
        b.editor.definir_erros(
            {linha(1, 6, tipo_geral, u"precisava descansar"_s, u"precisava de descansar"_s)});
        c.corrigir(b);
        EXPECT_EQ(colunas::texto(b.doc).at(0), u"Você precisava|de descansar."_s);
        EXPECT_EQ(analise::processar_srt(b.doc).at(2), u"Você precisava\r\nde descansar."_s);
        EXPECT_EQ(b.vista.barras, u"Você precisava|de descansar."_s);
    }
}

// The file of the report: examined, its finding across the break corrected and saved, it keeps
// its two lines.
TEST(EditorLegendas, CorreccaoComQuebraGuardadaNoFicheiro)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString ficheiro = pasta.filePath(u"legenda.srt"_s);
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(VX_FIXTURES "/correccao_com_quebra_de_linha.srt"), ficheiro));
    const analise::teste::Exame exame = analise::teste::examinar_ficheiro(ficheiro);
    const auto erro = std::ranges::find_if(exame.linhas, [](const Ocorrencia& r) {
        return r.linha == 2 && r.palavra_erro == u"precisava descansar"_s;
    });
    ASSERT_NE(erro, exame.linhas.end()) << "the rule no longer finds it";

    auto aberto = analise::AbrirFicheiroLegenda(ficheiro, analise::OpcoesAbertura{});
    ASSERT_TRUE(aberto);
    analise::Documento doc = aberto.valor();
    VistaFalsa vista;
    AvisosFalsos avisos;
    EditorLegendas editor(doc, vista, avisos);
    vista.editor = &editor;
    vista.doc = &doc;
    editor.documento_carregado();
    editor.definir_erros(exame.linhas);
    editor.seleccionar_erro(erro - exame.linhas.begin());
    editor.abrir_erro_seleccionado();
    const qsizetype i = editor.estado_painel().sugestoes.indexOf(u"precisava de descansar"_s);
    ASSERT_GE(i, 0);
    editor.seleccionar_sugestao(i);
    editor.corrigir();
    ASSERT_TRUE(editor.guardar());
    EXPECT_TRUE(servicos::ler_ficheiro(ficheiro).valor().contains(
        "A m\xc3\xa9"
        "dica achou que eu precisava\r\nde descansar uns dias.\r\n"))
        << servicos::ler_ficheiro(ficheiro).valor().toStdString();
}

TEST(EditorLegendas, RemocaoDeEspacos)
{
    const struct {
        qsizetype espacos;
        qsizetype ficam;
    } casos[] = {{32, 1}, {40, 2}};

    for (const auto& c : casos) {
        SCOPED_TRACE(c.espacos);
        const QString t = u"a"_s + QString(c.espacos, u' ') + u"b"_s;
        Banco b({t});
        b.editor.definir_erros(
            {linha(1, 2, u"Espaços em branco"_s, QString(c.espacos, u' '), u"Apagar Espaços"_s)});
        b.abrir(0);
        EXPECT_TRUE(b.editor.estado_painel().remover_espacos);
        b.editor.corrigir();
        EXPECT_EQ(b.vista.barras, u"a"_s + QString(c.ficam, u' ') + u"b"_s);
        EXPECT_FALSE(b.editor.estado_painel().remover_espacos);
        EXPECT_TRUE(b.editor.erros().isEmpty());
        b.editor.passar_erro(Direccao::avancar);
        EXPECT_EQ(colunas::texto(b.doc).at(0), u"a"_s + QString(c.ficam, u' ') + u"b"_s);
    }
}

TEST(EditorLegendas, DuploCliqueSemAvancarFicaNaLegenda)
{
    Banco b({u"uma casa"_s, u"outra casa"_s});
    b.editor.definir_erros({linha(1, 5, tipo_geral, u"casa"_s, u"coisa"_s),
                            linha(2, 7, tipo_geral, u"casa"_s, u"coisa"_s)});
    b.abrir(0);
    b.editor.corrigir_e_avancar();
    EXPECT_EQ(b.editor.legenda_actual(), 1);

    auto o = b.editor.opcoes();
    o.avancar_apos_corrigir = true;
    Banco c({u"uma casa"_s, u"outra casa"_s});
    c.editor.definir_opcoes(o);
    c.editor.definir_erros({linha(1, 5, tipo_geral, u"casa"_s, u"coisa"_s),
                            linha(2, 7, tipo_geral, u"casa"_s, u"coisa"_s)});
    c.abrir(0);
    c.editor.corrigir_e_avancar();
    EXPECT_EQ(c.editor.legenda_actual(), 2);
    EXPECT_EQ(colunas::texto(c.doc).at(0), u"uma coisa"_s) << "the correction was written back";
}

TEST(EditorLegendas, TrocaLinhasDaOMenorTrecho)
{
    const Ocorrencia a = linha(1, 1, tipo_geral, u"a"_s, {});
    const Ocorrencia b = linha(2, 1, tipo_geral, u"b"_s, {});
    const Ocorrencia c = linha(3, 1, tipo_geral, u"c"_s, {});
    const Ocorrencia d = linha(4, 1, tipo_geral, u"d"_s, {});

    const struct {
        const char* nome;
        QList<Ocorrencia> antes;
        QList<Ocorrencia> depois;
        std::optional<analise::TrocaLinhas> esperado;
    } casos[] = {
        {"iguais", {a, b, c}, {a, b, c}, std::nullopt},
        {"uma sai do meio", {a, b, c}, {a, c}, analise::TrocaLinhas{1, 1, 0}},
        {"uma muda", {a, b, c}, {a, d, c}, analise::TrocaLinhas{1, 1, 1}},
        {"uma entra no fim", {a, b}, {a, b, c}, analise::TrocaLinhas{2, 0, 1}},
        {"a primeira sai", {a, b, c}, {b, c}, analise::TrocaLinhas{0, 1, 0}},
        {"repetidas", {a, a, a}, {a, a}, analise::TrocaLinhas{2, 1, 0}},
        {"de vazia", {}, {a, b}, analise::TrocaLinhas{0, 0, 2}},
        {"para vazia", {a, b}, {}, analise::TrocaLinhas{0, 2, 0}},
        {"todas mudam", {a, b}, {c, d, a}, analise::TrocaLinhas{0, 2, 3}},
    };

    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(analise::troca_linhas(caso.antes, caso.depois), caso.esperado);
    }
}

// A correction with a step after it: the corrected row goes, the subtitle written back changes,
// and neither list is sent again whole.
TEST(EditorLegendas, CorreccaoSoMudaAsLinhasQueToca)
{
    Banco b({u"uma casa"_s, u"outra casa"_s, u"mais uma casa"_s});
    auto o = b.editor.opcoes();
    o.avancar_apos_corrigir = true;
    b.editor.definir_opcoes(o);
    b.editor.definir_erros({linha(1, 5, tipo_geral, u"casa"_s, u"coisa"_s),
                            linha(2, 7, tipo_geral, u"casa"_s, u"coisa"_s),
                            linha(3, 10, tipo_geral, u"casa"_s, u"coisa"_s)});
    b.abrir(1);
    b.vista.esquecer();
    b.editor.corrigir_e_avancar();

    ASSERT_EQ(colunas::texto(b.doc).at(1), u"outra coisa"_s);
    const QList<analise::TrocaLinhas> legenda_escrita{{1, 1, 1}};
    const QList<analise::TrocaLinhas> erro_corrigido{{1, 1, 0}};
    EXPECT_EQ(b.vista.trocas_legendas, legenda_escrita);
    EXPECT_EQ(b.vista.trocas_erros, erro_corrigido);
    for (const analise::Mudancas m : std::as_const(b.vista.mudancas)) {
        EXPECT_FALSE(m.testFlag(analise::Mudanca::erros));
        EXPECT_FALSE(m.testFlag(analise::Mudanca::legendas));
    }
    EXPECT_EQ(b.vista.erros_vistos, b.editor.erros());
    EXPECT_EQ(b.vista.legendas_vistas, colunas::texto(b.doc));
}

// Whatever the road, a view that applies only the spans it hears of shows what the presenter
// holds, and only a new run or a new document sends a list whole.
TEST(EditorLegendas, ListasVistasSeguemCadaCaminho)
{
    const struct {
        const char* nome;
        void (*passo)(Banco&);
    } casos[] = {
        {"corrigir", [](Banco& b) { b.editor.corrigir(); }},
        {"corrigir e passar",
         [](Banco& b) {
             b.editor.corrigir();
             b.editor.passar_erro(Direccao::avancar);
         }},
        {"ignorar", [](Banco& b) { b.editor.ignorar(); }},
        {"ignorar em todas", [](Banco& b) { b.editor.ignorar_palavra_em_todas(); }},
        {"palavra para o dicionario", [](Banco& b) { b.editor.remover_erros_palavra(u"Casa"_s); }},
        {"apagar a legenda", [](Banco& b) { b.editor.apagar_legenda_seleccionada(); }},
        {"editar e recuar",
         [](Banco& b) {
             b.vista.escrever(u"outra casa editada"_s);
             b.editor.texto_escrito();
             b.editor.passar_erro(Direccao::recuar);
         }},
        {"editar e rodar",
         [](Banco& b) {
             b.vista.escrever(u"outra"_s);
             b.editor.passar_legenda(Direccao::avancar);
         }},
        {"autocorrigir", [](Banco& b) { b.editor.autocorrigir_todos(); }},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Banco b({u"uma casa"_s, u"outra casa"_s, u"mais uma casa"_s, u"fim"_s});
        b.editor.guardar_erro_ignorado = [](const QString&, const QString&, const QString&) {
            return true;
        };
        b.editor.definir_erros({linha(1, 5, tipo_geral, u"casa"_s, u"coisa"_s),
                                linha(2, 7, tipo_geral, u"casa"_s, u"coisa"_s),
                                linha(3, 10, tipo_geral, u"casa"_s, u"coisa"_s),
                                linha(4, 1, tipo_geral, u"fim"_s, u"final, termo"_s)});
        b.abrir(1);
        b.vista.esquecer();
        c.passo(b);
        EXPECT_EQ(b.vista.erros_vistos, b.editor.erros());
        EXPECT_EQ(b.vista.legendas_vistas, colunas::texto(b.doc));
        EXPECT_FALSE(b.vista.trocas_erros.isEmpty() && b.vista.trocas_legendas.isEmpty())
            << "the step changed no row";
        for (const analise::Mudancas m : std::as_const(b.vista.mudancas)) {
            EXPECT_FALSE(m.testFlag(analise::Mudanca::erros));
            EXPECT_FALSE(m.testFlag(analise::Mudanca::legendas));
        }
    }
}

TEST(EditorLegendas, AutocorrigirUmaSoSugestao)
{
    Banco b({u"uma casa"_s});
    b.editor.definir_erros({linha(1, 5, tipo_geral, u"casa"_s, u"coisa"_s)});
    b.editor.autocorrigir_todos();
    EXPECT_TRUE(b.editor.erros().isEmpty());
    EXPECT_EQ(colunas::texto(b.doc).at(0), u"uma coisa"_s);
}

TEST(EditorLegendas, AutocorrigirPassaAsDeVariasSugestoesEAsExcluidas)
{
    Banco b({u"uma casa"_s, u"um gajo"_s, u"outra casa"_s});
    b.editor.definir_erros({linha(1, 5, tipo_geral, u"casa"_s, u"coisa, loja"_s),
                            linha(2, 4, texto(textos::txt_tipo_sem_auto_b), u"gajo"_s, u"tipo"_s),
                            linha(3, 7, tipo_geral, u"casa"_s, u"coisa"_s)});
    b.editor.autocorrigir_todos();
    EXPECT_EQ(colunas::texto(b.doc), (QStringList{u"uma casa"_s, u"um gajo"_s, u"outra coisa"_s}));
    EXPECT_EQ(b.editor.erros().size(), 2);
}

// After a correction the row before is selected; the step starts at the corrected error itself,
// so the later errors of its subtitle are reached (and the earlier ones going back).
TEST(EditorLegendas, PassarDepoisDeCorrigirParteDoErroCorrigido)
{
    const QString primeira = u"uma frase bastante comprida que acaba numa casa"_s;
    const int longe = static_cast<int>(primeira.indexOf(u"casa"_s)) + 1;

    const struct {
        const char* nome;
        Direccao direccao;
        int linha;
        int posicao;
    } casos[] = {
        {"proximo: o erro seguinte da mesma legenda", Direccao::avancar, 2, 13},
        {"anterior: o erro antes do corrigido", Direccao::recuar, 1, longe},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Banco b({primeira, u"a casa e a loja"_s, u"fim"_s});
        b.editor.definir_erros({linha(1, longe, tipo_geral, u"casa"_s, u"coisa, loja"_s),
                                linha(2, 3, tipo_geral, u"casa"_s, u"coisa"_s),
                                linha(2, 12, tipo_geral, u"loja"_s, u"venda"_s),
                                linha(3, 1, tipo_geral, u"fim"_s, u"final, termo"_s)});
        b.abrir(1);
        b.editor.corrigir();
        b.editor.passar_erro(c.direccao);
        const qsizetype i = b.editor.erro_seleccionado_indice();
        ASSERT_GE(i, 0);
        EXPECT_EQ(b.editor.erros().at(i).linha, c.linha);
        EXPECT_EQ(b.editor.erros().at(i).posicao, c.posicao);
        EXPECT_EQ(b.editor.legenda_actual(), c.linha);
    }
}

// "Autocorrigir" after a run, the first error open: every error with one suggestion gets it.
TEST(EditorLegendas, AutocorrigirChegaATodosOsDeUmaSugestao)
{
    const QString primeira = u"uma frase bastante comprida que acaba numa casa"_s;
    const int longe = static_cast<int>(primeira.indexOf(u"casa"_s)) + 1;

    const struct {
        const char* nome;
        QString sugestao_primeira;
        QStringList esperado;
    } casos[] = {
        {"os seguintes na legenda do corrigido",
         u"coisa, loja"_s,
         {primeira, u"a coisa e a venda"_s, u"fim"_s}},
        {"o primeiro, que estava aberto",
         u"coisa"_s,
         {u"uma frase bastante comprida que acaba numa coisa"_s, u"a coisa e a venda"_s, u"fim"_s}},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Banco b({primeira, u"a casa e a loja"_s, u"fim"_s});
        b.editor.definir_erros({linha(1, longe, tipo_geral, u"casa"_s, c.sugestao_primeira),
                                linha(2, 3, tipo_geral, u"casa"_s, u"coisa"_s),
                                linha(2, 12, tipo_geral, u"loja"_s, u"venda"_s),
                                linha(3, 1, tipo_geral, u"fim"_s, u"final, termo"_s)});
        b.abrir(0);
        b.editor.autocorrigir_todos();
        EXPECT_EQ(colunas::texto(b.doc), c.esperado);
    }
}

TEST(EditorLegendas, CorrigirSempreEmCadeiaSemRecursao)
{
    // Many always-correct errors in a row: each is corrected and the next opened by a loop.
    QStringList legendas;
    QList<Ocorrencia> erros;
    for (int i = 1; i <= 9; ++i) {
        legendas.append(u"voce sabe"_s);
        erros.append(linha(i, 1, tipo_geral, u"voce"_s, u"você"_s));
    }
    Banco b(legendas);
    const QString sep = texto(textos::txt_sep_tempo);
    b.editor.definir_corrigir_sempre(analise::ler_corrigir_sempre({u"voce"_s + sep + u"você"_s}));
    b.editor.definir_erros(erros);
    b.abrir(0);
    EXPECT_TRUE(b.editor.erros().isEmpty());
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(colunas::texto(b.doc).at(i), u"você sabe"_s) << i;
    EXPECT_EQ(b.vista.barras, u"você sabe"_s);
}

TEST(EditorLegendas, CorrigeSempreSemSugestaoAvisa)
{
    Banco b({u"uma casa"_s});
    b.editor.definir_erros({linha(1, 5, tipo_geral, u"casa"_s, {})});
    b.abrir(0);
    b.editor.adicionar_corrigir_sempre();
    EXPECT_EQ(b.avisos.mensagens, QStringList{texto(textos::txt_escolher_sugestao)});
    EXPECT_TRUE(b.editor.corrigir_sempre().erros.isEmpty());
}

// ---- Ignoring and stepping -------------------------------------------------------------------

TEST(EditorLegendas, IgnorarEsteErroEmTodasAsLinhas)
{
    Banco b({u"a x"_s, u"b y"_s, u"c x"_s});
    b.editor.definir_erros({linha(1, 3, tipo_geral, u"x"_s, u"z"_s),
                            linha(2, 3, tipo_geral, u"y"_s, u"z"_s),
                            linha(3, 3, tipo_geral, u"x"_s, u"z"_s)});
    b.editor.seleccionar_erro(0);
    b.editor.ignorar_palavra_em_todas();
    EXPECT_EQ(b.editor.erros().size(), 1);
    EXPECT_EQ(b.editor.erro_seleccionado_indice(), -1);
    EXPECT_EQ(b.editor.palavras_ignoradas(), QStringList{u"x"_s});

    // The open error ignored: nothing is left to correct until another opens.
    Banco aberto({u"a x"_s, u"b y"_s});
    aberto.editor.definir_erros(
        {linha(1, 3, tipo_geral, u"x"_s, u"z"_s), linha(2, 3, tipo_geral, u"y"_s, u"z"_s)});
    aberto.abrir(0);
    ASSERT_TRUE(aberto.editor.estado_painel().corrigir_activo);
    aberto.editor.ignorar_palavra_em_todas();
    EXPECT_FALSE(aberto.editor.estado_painel().corrigir_activo);
    aberto.editor.corrigir();
    EXPECT_EQ(aberto.vista.barras, u"a x"_s);
}

TEST(EditorLegendas, IgnorarGuardaEAbreASeguinte)
{
    Banco b({u"a x"_s, u"b y"_s});
    QStringList guardados;
    b.editor.guardar_erro_ignorado = [&](const QString& l, const QString& p, const QString& e) {
        guardados.append(l + u'/' + p + u'/' + e);
        return true;
    };
    b.editor.definir_erros(
        {linha(1, 3, tipo_geral, u"x"_s, u"z"_s), linha(2, 3, tipo_geral, u"y"_s, u"z"_s)});
    b.abrir(0);
    b.editor.ignorar();
    EXPECT_EQ(guardados.size(), 1);
    EXPECT_EQ(b.editor.erros().size(), 1);
    EXPECT_EQ(b.editor.legenda_actual(), 2);

    Banco f({u"a x"_s});
    f.editor.guardar_erro_ignorado = [](const QString&, const QString&, const QString&) {
        return false;
    };
    f.editor.definir_erros({linha(1, 3, tipo_geral, u"x"_s, u"z"_s)});
    f.abrir(0);
    f.editor.ignorar();
    EXPECT_EQ(f.editor.erros().size(), 1) << "a failed store keeps the row";
    EXPECT_EQ(f.avisos.mensagens.size(), 1);
}

TEST(EditorLegendas, IgnorarSempreEscreveALista)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    Banco b({u"a x"_s, u"b y"_s, u"c x"_s});
    b.editor.pasta_programa = pasta.path() + u"/"_s;
    b.editor.definir_erros({linha(1, 3, tipo_geral, u"x"_s, u"z"_s),
                            linha(2, 3, tipo_geral, u"y"_s, u"z"_s),
                            linha(3, 3, tipo_geral, u"x"_s, u"z"_s)});
    b.abrir(0);
    b.editor.ignorar_palavra_sempre();
    ASSERT_EQ(b.editor.erros().size(), 1);
    EXPECT_EQ(b.editor.legenda_actual(), 2) << "the next error opens";
    auto o = b.editor.opcoes();
    o.modo_avancado = true;
    Banco lida({u"a"_s});
    lida.editor.definir_opcoes(o);
    lida.editor.carregar_listas(pasta.path() + u"/"_s);
    EXPECT_EQ(lida.editor.palavras_ignoradas(), QStringList{u"x"_s});

    Banco f({u"a x"_s});
    f.editor.pasta_programa = pasta.path() + u"/nao/existe/"_s;
    f.editor.definir_erros({linha(1, 3, tipo_geral, u"x"_s, u"z"_s)});
    f.abrir(0);
    f.editor.ignorar_palavra_sempre();
    EXPECT_EQ(f.editor.erros().size(), 1) << "a failed write ignores nothing";
    EXPECT_TRUE(f.editor.palavras_ignoradas().isEmpty());
    EXPECT_EQ(f.avisos.mensagens.size(), 1);
}

TEST(EditorLegendas, ErroAnteriorNoPrimeiroFica)
{
    Banco b({u"a x"_s, u"b y"_s});
    b.editor.definir_erros(
        {linha(1, 3, tipo_geral, u"x"_s, u"z"_s), linha(2, 3, tipo_geral, u"y"_s, u"z"_s)});
    b.abrir(0);
    b.editor.passar_erro(Direccao::recuar);
    EXPECT_EQ(b.editor.erro_seleccionado_indice(), 0);
    b.editor.passar_erro(Direccao::avancar);
    EXPECT_EQ(b.editor.erro_seleccionado_indice(), 1);
    EXPECT_EQ(b.editor.legenda_actual(), 2);
}

TEST(EditorLegendas, QualquerCaminhoParaOutraLegendaGuardaAEdicao)
{
    const struct {
        const char* nome;
        void (*passo)(EditorLegendas&);
    } casos[] = {
        {"clique na lista de legendas", [](EditorLegendas& e) { e.mostrar_legenda(2); }},
        {"duplo clique noutro erro",
         [](EditorLegendas& e) {
             e.seleccionar_erro(1);
             e.abrir_erro_seleccionado();
         }},
        {"proximo erro", [](EditorLegendas& e) { e.passar_erro(Direccao::avancar); }},
        {"roda do rato", [](EditorLegendas& e) { e.passar_legenda(Direccao::avancar); }},
        {"guardar", [](EditorLegendas& e) { (void)e.guardar(); }},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir pasta;
        Banco b({u"uma casa"_s, u"outra"_s, u"mais uma casa"_s});
        b.doc.ficheiro_legenda = pasta.path() + u"/a.srt"_s;
        b.editor.definir_erros({linha(1, 5, tipo_geral, u"casa"_s, u"coisa"_s),
                                linha(3, 10, tipo_geral, u"casa"_s, u"coisa"_s)});
        b.abrir(0);
        b.vista.escrever(u"uma casa editada"_s);
        b.editor.texto_escrito();
        c.passo(b.editor);
        EXPECT_EQ(colunas::texto(b.doc).at(0), u"uma casa editada"_s);
        if (std::string_view(c.nome) != "guardar") {
            EXPECT_TRUE(b.editor.alteracoes_por_guardar());
        }
    }
}

TEST(EditorLegendas, RodaGuardaEMarcaPorGuardar)
{
    Banco b({u"um"_s, u"dois"_s});
    b.editor.mostrar_legenda(0);
    b.vista.escrever(u"um mudado"_s);
    b.editor.passar_legenda(Direccao::avancar);
    EXPECT_EQ(colunas::texto(b.doc).at(0), u"um mudado"_s);
    EXPECT_TRUE(b.editor.alteracoes_por_guardar());
    EXPECT_EQ(b.editor.legenda_actual(), 2);
    EXPECT_EQ(b.editor.legenda_guardar(), texto(textos::txt_guardar_pendente));
    // On the last subtitle the wheel only disables the buttons.
    b.editor.passar_legenda(Direccao::avancar);
    EXPECT_EQ(b.editor.legenda_actual(), 2);
}

TEST(EditorLegendas, CliqueNoutraLegendaDesactivaACorreccao)
{
    Banco b({u"uma casa"_s, u"outra coisa"_s});
    b.editor.definir_erros({linha(1, 5, tipo_geral, u"casa"_s, u"coisa"_s)});
    b.abrir(0);
    b.editor.mostrar_legenda(1);
    EXPECT_FALSE(b.editor.estado_painel().corrigir_activo);
    b.editor.corrigir();
    EXPECT_EQ(b.vista.barras, u"outra coisa"_s);
    EXPECT_FALSE(b.editor.alteracoes_por_guardar()); // nothing changed: nothing to save
}

// ---- Deleting, saving and the question ------------------------------------------------------

TEST(EditorLegendas, ApagarLegendaRenumeraEDeslocaErros)
{
    QStringList legendas;
    for (int i = 1; i <= 10; ++i)
        legendas.append(u"texto %1"_s.arg(i));
    Banco b(legendas);
    b.editor.definir_erros({linha(2, 1, tipo_geral, u"texto"_s, u"t"_s),
                            linha(3, 1, tipo_geral, u"texto"_s, u"t"_s),
                            linha(5, 1, tipo_geral, u"texto"_s, u"t"_s)});
    b.editor.seleccionar_erro(2);
    b.editor.mostrar_legenda(2);
    b.editor.apagar_legenda_seleccionada();
    EXPECT_EQ(colunas::texto(b.doc).size(), 9);
    EXPECT_EQ(colunas::inicio(b.doc).size(), 9);
    EXPECT_EQ(colunas::texto(b.doc).at(2), u"texto 4"_s);
    EXPECT_EQ(colunas::numero(b.doc).at(8), u"9"_s);
    EXPECT_EQ(b.doc.total_legendas_txt, u"9"_s);
    ASSERT_EQ(b.editor.erros().size(), 2);
    EXPECT_EQ(analise::texto_linha(b.editor.erros().at(0).linha, b.doc.total_legendas_txt), u"2"_s);
    EXPECT_EQ(analise::texto_linha(b.editor.erros().at(1).linha, b.doc.total_legendas_txt), u"4"_s);
    EXPECT_EQ(b.editor.erro_seleccionado_indice(), 1);
    EXPECT_TRUE(b.editor.alteracoes_por_guardar());

    Banco um({u"so"_s, u"dois"_s});
    um.editor.mostrar_legenda(1);
    um.editor.apagar_legenda_seleccionada();
    EXPECT_EQ(colunas::texto(um.doc), QStringList{u"so"_s});
    um.editor.apagar_legenda_seleccionada();
    EXPECT_EQ(colunas::texto(um.doc), QStringList{u"so"_s}) << "the last subtitle stays";
}

TEST(EditorLegendas, GuardarSoMarcaGuardadoQuandoGuardou)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    Banco b({u"um"_s, u"dois"_s});
    b.doc.ficheiro_legenda = pasta.path() + u"/nao/existe/a.srt"_s;
    b.editor.mostrar_legenda(0);
    b.vista.escrever(u"um!"_s);
    EXPECT_FALSE(b.editor.guardar());
    EXPECT_TRUE(b.editor.alteracoes_por_guardar());
    ASSERT_EQ(b.avisos.mensagens.size(), 1);
    EXPECT_TRUE(b.avisos.mensagens.at(0).startsWith(texto(textos::txt_guardar_falhou)));

    b.doc.ficheiro_legenda = pasta.path() + u"/a.srt"_s;
    EXPECT_TRUE(b.editor.guardar());
    EXPECT_FALSE(b.editor.alteracoes_por_guardar());
    EXPECT_EQ(b.editor.legenda_guardar(), texto(textos::txt_guardar_guardado));
    EXPECT_TRUE(servicos::ler_texto_ansi(b.doc.ficheiro_legenda).contains(u"um!"_s));

    b.doc.formato_legenda = u"txt"_s;
    b.doc.formato = analise::formato_da_extensao(b.doc.formato_legenda);

    b.vista.escrever(u"um?"_s);
    EXPECT_FALSE(b.editor.guardar()) << "an unknown format writes nothing";
    EXPECT_TRUE(servicos::ler_texto_ansi(b.doc.ficheiro_legenda).contains(u"um!"_s));
}

// A subtitle opened from an archive is a hidden copy in the temp folder: saving puts it beside
// the archive under the entry's name, asks before replacing a file there, and says where it went.
TEST(EditorLegendas, CopiaDeArquivoGuardaAoLadoDoArquivo)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    ASSERT_TRUE(QDir(pasta.path()).mkdir(u"escondida"_s));
    const QString copia = pasta.path() + u"/escondida/Filme.srt"_s;
    ASSERT_TRUE(servicos::guardar_texto_ansi(copia, u"original"_s));
    const QString destino = pasta.path() + u"/Filme.srt"_s;
    const QString antigo = u"ficheiro do utilizador"_s;

    const struct {
        const char* nome;
        bool ja_existe;
        bool resposta;
        bool gravado;
    } casos[] = {
        {"nada ao lado", false, false, true},
        {"recusa substituir", true, false, false},
        {"aceita substituir", true, true, true},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QFile::remove(destino);
        if (c.ja_existe) {
            EXPECT_TRUE(servicos::guardar_texto_ansi(destino, antigo));
        }
        Banco b({u"um"_s, u"dois"_s});
        b.doc.ficheiro_legenda = copia;
        b.doc.arquivo_origem = pasta.path() + u"/filme.zip"_s;
        b.doc.entrada_origem = u"Filme.srt"_s;
        b.avisos.resposta = c.resposta;
        b.editor.mostrar_legenda(0);
        b.vista.escrever(u"um!"_s);

        EXPECT_EQ(b.editor.guardar(), c.gravado);
        EXPECT_EQ(b.avisos.perguntas.size(), c.ja_existe ? 1 : 0);
        EXPECT_EQ(servicos::ler_texto_ansi(copia).trimmed(), u"original"_s);
        if (!c.gravado) {
            EXPECT_EQ(servicos::ler_texto_ansi(destino).trimmed(), antigo);
            EXPECT_TRUE(b.avisos.mensagens.isEmpty());
            EXPECT_TRUE(b.editor.alteracoes_por_guardar());
            continue;
        }
        EXPECT_TRUE(servicos::ler_texto_ansi(destino).contains(u"um!"_s));
        EXPECT_EQ(b.avisos.mensagens,
                  QStringList{texto(textos::txt_msg_guardada_ao_lado) + destino});
        // The saved file is the document now: the next save goes there without a word.
        EXPECT_EQ(b.doc.ficheiro_legenda, destino);
        b.editor.mostrar_legenda(1);
        b.vista.escrever(u"dois!"_s);
        EXPECT_TRUE(b.editor.guardar());
        EXPECT_TRUE(servicos::ler_texto_ansi(destino).contains(u"dois!"_s));
        EXPECT_EQ(b.avisos.perguntas.size(), c.ja_existe ? 1 : 0);
        EXPECT_EQ(b.avisos.mensagens.size(), 1);
    }
}

TEST(EditorLegendas, PerguntaAntesDeLargarAlteracoes)
{
    using R = analise::RespostaAlteracoes;
    using M = analise::MotivoPergunta;

    const struct {
        const char* nome;
        bool perguntar_guardar; ///< unticked, unsaved edits are dropped without a question
        bool alterado;
        bool editado;
        M motivo;
        R resposta;
        bool esperado;
        int perguntas;
        bool gravado;
    } casos[] = {
        {"sem alteracoes", true, false, false, M::fecho, R::cancelar, true, 0, false},
        {"fecho, cancelar", true, true, false, M::fecho, R::cancelar, false, 1, false},
        {"fecho, descartar", true, true, false, M::fecho, R::descartar, true, 1, false},
        {"fecho, guardar", true, true, false, M::fecho, R::guardar, true, 1, true},
        {"largar, cancelar", true, true, false, M::largar, R::cancelar, false, 1, false},
        {"so no editor, guardar", true, false, true, M::fecho, R::guardar, true, 1, true},
        {"so no editor, cancelar", true, false, true, M::fecho, R::cancelar, false, 1, false},
        {"sem perguntar, fecho", false, true, false, M::fecho, R::cancelar, true, 0, false},
        {"sem perguntar, largar", false, true, true, M::largar, R::cancelar, true, 0, false},
    };

    // One case; a failed step ends that case only.
    const auto perguntar_e_responder = [&](const auto& c) {
        QTemporaryDir pasta;
        Banco b({u"um"_s, u"dois"_s});
        b.doc.ficheiro_legenda = pasta.filePath(u"f.srt"_s);
        b.doc.codificacao_legenda = servicos::Codificacao::utf8;
        ASSERT_TRUE(servicos::guardar_ficheiro(b.doc.ficheiro_legenda, "antes").ok());
        auto o = b.editor.opcoes();
        o.perguntar_guardar = c.perguntar_guardar;
        o.backup.fazer_backup = false;
        b.editor.definir_opcoes(o);
        b.doc.alterado = c.alterado;
        b.editor.mostrar_legenda(0);
        if (c.editado)
            b.vista.escrever(u"um mudado"_s);
        b.avisos.resposta_alteracoes = c.resposta;
        EXPECT_EQ(b.editor.pergunta_legenda_alterada_avancar(c.motivo), c.esperado);
        EXPECT_EQ(b.avisos.perguntas.size(), c.perguntas);
        if (c.perguntas == 1 && b.avisos.perguntas.size() == 1) {
            EXPECT_EQ(b.avisos.perguntas.at(0),
                      c.motivo == M::fecho ? texto(textos::txt_pergunta_alteracoes)
                                           : texto(textos::txt_pergunta_alteracoes_largar));
        }
        const QString no_disco = servicos::ler_texto_utf8(b.doc.ficheiro_legenda);
        EXPECT_EQ(no_disco.contains(u"dois"_s), c.gravado) << qPrintable(no_disco);
        if (c.gravado) {
            EXPECT_FALSE(b.editor.alteracoes_por_guardar());
            EXPECT_EQ(no_disco.contains(u"um mudado"_s), c.editado);
        }
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        perguntar_e_responder(c);
    }
}

TEST(EditorLegendas, GuardarQueFalhaNaoDeixaAvancar)
{
    QTemporaryDir pasta;
    Banco b({u"um"_s, u"dois"_s});
    b.doc.ficheiro_legenda = pasta.filePath(u"nao/existe/f.srt"_s);
    b.doc.alterado = true;
    b.avisos.resposta_alteracoes = analise::RespostaAlteracoes::guardar;
    EXPECT_FALSE(b.editor.pergunta_legenda_alterada_avancar(analise::MotivoPergunta::fecho));
    EXPECT_TRUE(b.editor.alteracoes_por_guardar());
    EXPECT_FALSE(b.avisos.mensagens.isEmpty()) << "the failed save is reported";
}

TEST(EditorLegendas, RestaurarErroMemorizado)
{
    Banco b({u"a x"_s, u"b y z"_s, u"c w"_s});
    b.editor.definir_erros(
        {linha(1, 3, tipo_geral, u"x"_s, u"k"_s), linha(2, 3, tipo_geral, u"y"_s, u"k"_s),
         linha(2, 5, tipo_geral, u"z"_s, u"k"_s), linha(3, 3, tipo_geral, u"w"_s, u"k"_s)});
    b.editor.memorizar_erro_seleccionado(2);
    b.editor.restaurar_erro_seleccionado();
    EXPECT_EQ(b.editor.erro_seleccionado_indice(), 1);
    EXPECT_EQ(b.editor.legenda_actual(), 2);
}

// The outside dictionary program gets the opened error's word folded to small letters, then (for
// a word with a capital) the separator and the word as written, then a space: one argument, no
// quotes. Without a program nothing runs; a word file that cannot be written is said, not passed
// over, and is written once its folder is there.
TEST(EditorLegendas, DicionarioExterno)
{
    const QString separador = texto(textos::txt_separador_palavra);
    const QString consulta = u"/opt/consulta/consultar"_s;

    const struct {
        const char* nome;
        QString legenda;
        QString erro;
        QString sugestao;
        QString programa;
        bool pasta_existe;
        QStringList argumentos;
    } casos[] = {
        {"minusculas", u"o cão veio"_s, u"cão"_s, u"x"_s, consulta, true, {u"cão "_s}},
        {"maiuscula inicial",
         u"o Zé veio"_s,
         u"Zé"_s,
         u"x"_s,
         consulta,
         true,
         {u"zé"_s + separador + u"Zé "_s}},
        {"aspas fora do argumento",
         u"o \"Zé\" veio"_s,
         u"\"Zé\""_s,
         u"x"_s,
         consulta,
         true,
         {u"zé"_s + separador + u"Zé "_s}},
        {"sem programa definido", u"o Zé veio"_s, u"Zé"_s, {}, {}, true, {}},
        {"palavra que nao se grava", u"o Zé veio"_s, u"Zé"_s, {}, {}, false, {}},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Banco b({c.legenda});
        auto o = b.editor.opcoes();
        o.modo_avancado = true;
        o.chkDicionario = true;
        o.programa_palavra = c.programa;
        b.editor.definir_opcoes(o);
        QTemporaryDir pasta;
        const QString pasta_boa = pasta.path() + u"/"_s;
        b.editor.pasta_programa = c.pasta_existe ? pasta_boa : pasta.path() + u"/falta/"_s;
        b.editor.definir_erros({linha(1, 3, tipo_geral, c.erro, c.sugestao)});
        b.abrir(0);
        EXPECT_EQ(b.avisos.programa, c.programa);
        EXPECT_EQ(b.avisos.argumentos, c.argumentos);
        if (c.pasta_existe) {
            EXPECT_TRUE(b.avisos.mensagens.isEmpty());
            continue;
        }
        EXPECT_EQ(b.avisos.mensagens.size(), 1);
        EXPECT_TRUE(!b.avisos.mensagens.isEmpty() &&
                    b.avisos.mensagens.at(0).startsWith(texto(textos::txt_dic_erro_gravar)));

        b.editor.pasta_programa = pasta_boa;
        b.avisos.mensagens.clear();
        b.abrir(0);
        EXPECT_TRUE(b.avisos.mensagens.isEmpty());
    }
}

TEST(EditorLegendas, PalavraParaABaseDeDadosNumaLinha)
{
    Banco b({u"uma|casa"_s});
    b.editor.mostrar_legenda(0);
    b.vista.inicio = 0;
    b.vista.comprimento = 8;
    EXPECT_EQ(b.editor.obter_palavra_txt(), u"uma  casa"_s);
}

} // namespace

namespace {

// ANSI that cannot hold the text, or whose bytes would reopen as UTF-8: the save asks with the
// writer's own reason, and writes UTF-8 with its mark on yes only.
TEST(EditorLegendas, GuardarForaDoAnsiPerguntaPorUtf8)
{
    struct Caso {
        const char* nome;
        QString texto;
        const char16_t* motivo;
    };

    const Caso casos[] = {
        {"sem byte ANSI", u"um \u266A"_s, textos::txt_msg_perda_ansi},
        {"reabriria como UTF-8", u"um \u00C3\u00A9"_s, textos::txt_msg_ansi_relida},
    };
    // One case; a failed step ends that case only.
    const auto guardar_respondendo = [&](const Caso& c, const bool sim) {
        QTemporaryDir pasta;
        ASSERT_TRUE(pasta.isValid());
        Banco b({u"um"_s, u"dois"_s});
        b.doc.ficheiro_legenda = pasta.path() + u"/a.srt"_s;
        ASSERT_TRUE(servicos::guardar_ficheiro(b.doc.ficheiro_legenda, "antigo").ok());
        b.avisos.resposta = sim;
        b.editor.mostrar_legenda(0);
        b.vista.escrever(c.texto);
        EXPECT_EQ(b.editor.guardar(), sim);
        ASSERT_EQ(b.avisos.perguntas.size(), 1);
        EXPECT_TRUE(b.avisos.perguntas.constFirst().startsWith(texto(c.motivo)))
            << b.avisos.perguntas.constFirst().toStdString();
        const auto bytes = servicos::ler_ficheiro(b.doc.ficheiro_legenda);
        ASSERT_TRUE(bytes.ok());
        if (sim) {
            EXPECT_TRUE(bytes.valor().startsWith("\xEF\xBB\xBF"));
            EXPECT_TRUE(bytes.valor().contains(c.texto.toUtf8()));
            EXPECT_EQ(b.doc.codificacao_legenda, servicos::Codificacao::utf8);
            EXPECT_FALSE(b.editor.alteracoes_por_guardar());
        }
        else {
            EXPECT_EQ(bytes.valor(), QByteArray("antigo")); // nothing written
            EXPECT_TRUE(b.editor.alteracoes_por_guardar());
        }
    };
    for (const Caso& c : casos) {
        for (const bool sim : {false, true}) {
            SCOPED_TRACE(std::string(c.nome) + (sim ? " sim" : " nao"));
            guardar_respondendo(c, sim);
        }
    }
}

} // namespace

namespace {

// A run reads the text as it was: nothing edits until it ends, and a run with no finding closes
// the earlier run's error. A loaded document shows subtitle 1.
TEST(EditorLegendas, AnaliseBloqueiaEFechaOErroAnterior)
{
    Banco b({u"uma casa"_s, u"dois"_s});
    EXPECT_EQ(b.vista.barras, u"uma casa"_s);
    EXPECT_EQ(b.editor.legenda_actual(), 1);
    b.editor.definir_erros({linha(1, 5, tipo_geral, u"casa"_s, u"coisa"_s)});
    b.abrir(0);
    ASSERT_TRUE(b.editor.estado_painel().corrigir_activo);

    b.editor.iniciar_analise();
    EXPECT_FALSE(b.editor.estado_painel().corrigir_activo);
    b.editor.corrigir();
    b.editor.corrigir_e_avancar();
    b.editor.autocorrigir_todos();
    b.editor.apagar_legenda_seleccionada();
    EXPECT_EQ(b.vista.barras, u"uma casa"_s);
    EXPECT_EQ(colunas::texto(b.doc).size(), 2);
    EXPECT_FALSE(b.editor.alteracoes_por_guardar());

    b.editor.terminar_analise();
    b.editor.definir_erros({});
    EXPECT_FALSE(b.editor.estado_painel().corrigir_activo);
    EXPECT_EQ(b.editor.estado_painel().estado, analise::EstadoSugestoes::limpo);
    EXPECT_EQ(b.vista.barras, u"uma casa"_s);
}

// "Guardar" on a full disk (or under a size limit), the backup asked for: the user is told why,
// the subtitle and its backup stay as they were, and the changes are still to be saved.
using GuardarSemEspaco = testes::SemEspaco;

TEST_P(GuardarSemEspaco, GuardarDizPorqueENadaPerde)
{
    const QByteArray original("1\r\n00:00:01,000 --> 00:00:02,000\r\num\r\n");

    const struct {
        const char* nome;
        bool backup_feito;
    } casos[] = {{"backup por fazer", false}, {"backup feito", true}};

    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        esvaziar();
        Banco b({u"um"_s, u"dois"_s});
        b.doc.ficheiro_legenda = caminho(u"a%1.srt"_s.arg(++n));
        escrever(b.doc.ficheiro_legenda, original);
        if (c.backup_feito) {
            escrever(b.doc.ficheiro_legenda + u".bak"_s, "bak");
        }
        analise::OpcoesEditor opcoes;
        opcoes.backup.fazer_backup = true;
        opcoes.backup.backup_na_pasta_legenda = true;
        b.editor.definir_opcoes(opcoes);
        b.editor.mostrar_legenda(0);
        b.vista.escrever(u"um!"_s);
        encher();

        EXPECT_FALSE(b.editor.guardar());
        EXPECT_TRUE(b.editor.alteracoes_por_guardar());
        EXPECT_NE(b.editor.legenda_guardar(), texto(textos::txt_guardar_guardado));
        EXPECT_EQ(b.avisos.mensagens.size(), 1);
        EXPECT_TRUE(b.avisos.mensagens.value(0).contains(motivo()))
            << b.avisos.mensagens.value(0).toStdString();
        EXPECT_EQ(ler(b.doc.ficheiro_legenda), original);
        EXPECT_EQ(ler(b.doc.ficheiro_legenda + u".bak"_s),
                  c.backup_feito ? "bak"_ba : "<em falta>"_ba);
    }
}

VX_VARIANTES_SEM_ESPACO(GuardarSemEspaco);

} // namespace
