#include "impressao_regras.h"
#include "rules/db_externa.h"
#include "rules/editor_db.h"
#include "services/ansi.h"
#include "services/codificacao_texto.h"
#include "services/crc32.h"
#include "services/ficheiros.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "textos/base_dados.h"
#include "textos/regras.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace regras;
using servicos::descodificar_literal;

QByteArray ler(const QString& ficheiro)
{
    const auto bytes = servicos::ler_ficheiro(ficheiro);
    return bytes ? *bytes : QByteArray();
}

QByteArray fixture(const char* nome)
{
    return ler(QStringLiteral(VX_FIXTURES "/") + QString::fromLatin1(nome));
}

// Scripted answers; every box asked is recorded.
class DialogosGuiao : public DialogosDb {
  public:
    void mostrar_mensagem(const QString& texto) override { mensagens.append(texto); }

    std::optional<QString> pedir_texto(const QString&, const QString&,
                                       const QString& omissao) override
    {
        omissoes.append(omissao);
        if (textos.empty()) {
            ADD_FAILURE() << "input box not scripted";
            return std::nullopt;
        }
        const bool cancelada = !textos.front().has_value();
        const QString t = textos.front().value_or(QString());
        textos.pop_front();
        return cancelada ? std::nullopt : std::optional<QString>(t);
    }

    bool perguntar_sim_nao(const QString&, const QString& texto, BotaoOmissao omissao) override
    {
        perguntas.append(texto);
        omissoes_perguntas.push_back(omissao);
        if (respostas.empty()) {
            ADD_FAILURE() << "question not scripted: " << texto.toStdString();
            return false;
        }
        const bool r = respostas.front();
        respostas.pop_front();
        return r;
    }

    RespostaAlteracoes perguntar_alteracoes(const QString&, const QString& texto) override
    {
        perguntas.append(texto);
        if (respostas_fecho.empty()) {
            ADD_FAILURE() << "closing question not scripted";
            return RespostaAlteracoes::cancelar;
        }
        const RespostaAlteracoes r = respostas_fecho.front();
        respostas_fecho.pop_front();
        return r;
    }

    std::optional<QString> pedir_ficheiro_exportar(const QString&) override { return exportar; }

    std::deque<std::optional<QString>> textos;
    std::deque<bool> respostas;
    std::deque<RespostaAlteracoes> respostas_fecho;
    std::vector<BotaoOmissao> omissoes_perguntas;
    std::optional<QString> exportar;
    QStringList mensagens;
    QStringList omissoes;
    QStringList perguntas;
};

QStringList palavras(const EditorDb& editor)
{
    QStringList p;
    for (const TlstLegendas& r : editor.linhas()) {
        p.append(r.erro);
    }
    return p;
}

// A database file in a folder of its own, loaded into an editor with scripted boxes.
struct Bancada {
    explicit Bancada(const QByteArray& bytes) : db(pasta.filePath(u"db.txt"_s)), editor(db, d)
    {
        carregada = servicos::guardar_ficheiro(db, bytes).ok() && editor.carregar().ok();
    }

    QTemporaryDir pasta;
    QString db;
    DialogosGuiao d;
    EditorDb editor;
    bool carregada = false;
};

// Every operation of the window over a small database; the file is written back in the
// encoding it was read in, byte for byte.
TEST(EditorDb, OperacoesEGravacaoNaCodificacaoLida)
{
    const struct {
        const char* entrada;
        const char* esperado;
        servicos::Codificacao codificacao;
    } casos[] = {
        {"db_editor_cp1252.txt", "db_editor_cp1252_guardada.txt", servicos::Codificacao::ansi},
        {"db_editor_utf8_bom.txt", "db_editor_utf8_bom_guardada.txt", servicos::Codificacao::utf8},
    };

    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.entrada);
        Bancada b(fixture(caso.entrada));
        ASSERT_TRUE(b.carregada);
        EditorDb& editor = b.editor;
        DialogosGuiao& d = b.d;
        EXPECT_EQ(editor.codificacao(), caso.codificacao);

        // Sorted by suggestion, one row a rule; the two rules of "ônibus" merged once the
        // user accepts it.
        EXPECT_EQ(palavras(editor),
                  (QStringList{u"ônibus"_s, u"ônibus"_s, u"xicara"_s, u"celular"_s}));
        EXPECT_FALSE(editor.alterado());
        d.respostas = {true};
        editor.propor_juncao();
        ASSERT_EQ(d.perguntas.size(), 1);
        EXPECT_TRUE(d.perguntas[0].contains(u"\r\nônibus\r\n"_s));
        d.perguntas.clear();
        EXPECT_TRUE(editor.alterado());
        EXPECT_EQ(palavras(editor), (QStringList{u"ônibus"_s, u"xicara"_s, u"celular"_s}));
        EXPECT_EQ(editor.palavra_seleccionada(), 0);
        EXPECT_EQ(editor.sugestoes(), (QStringList{u"autocarro"_s, u"autocarros"_s}));
        EXPECT_EQ(editor.mensagem(),
                  descodificar_literal(textos::txt_db_mensagem) + u"Palavra brasileira:"_s);

        d.textos = {u"machimbombo"_s};
        editor.adicionar_sugestao();
        EXPECT_EQ(editor.sugestoes(),
                  (QStringList{u"autocarro"_s, u"autocarros"_s, u"machimbombo"_s}));
        EXPECT_EQ(editor.sugestao_seleccionada(), 2);

        editor.seleccionar_sugestao(1);
        d.textos = {u"carreira"_s};
        editor.alterar_sugestao();
        EXPECT_EQ(d.omissoes.last(), u"autocarros"_s);
        EXPECT_EQ(editor.linhas()[0].sugestao, u"autocarro, carreira, machimbombo"_s);

        // A comma without a space keeps the next suggestion whole.
        editor.seleccionar_palavra(1);
        EXPECT_EQ(editor.sugestoes(), (QStringList{u"chávena"_s, u"taça"_s}));
        editor.seleccionar_sugestao(1);
        editor.eliminar_sugestao();
        EXPECT_EQ(editor.linhas()[1].sugestao, u"chávena"_s);
        EXPECT_TRUE(d.perguntas.isEmpty());

        editor.seleccionar_palavra(2);
        editor.eliminar_palavra();
        EXPECT_EQ(palavras(editor), (QStringList{u"ônibus"_s, u"xicara"_s}));
        EXPECT_EQ(editor.palavra_seleccionada(), -1);
        EXPECT_TRUE(editor.sugestoes().isEmpty());
        EXPECT_TRUE(editor.mensagem().isEmpty());

        editor.pesquisar(u"Xicara"_s);
        EXPECT_EQ(editor.resultado_pesquisa(),
                  descodificar_literal(textos::txt_db_editor_nao_existe));
        EXPECT_EQ(editor.palavra_seleccionada(), -1);
        editor.pesquisar(u"xicara"_s);
        EXPECT_EQ(editor.resultado_pesquisa(), descodificar_literal(textos::txt_db_existe));
        EXPECT_EQ(editor.palavra_seleccionada(), 1);
        EXPECT_EQ(editor.mensagem(),
                  descodificar_literal(textos::txt_db_mensagem) + u"Palavra mal escrita:"_s);

        ASSERT_TRUE(editor.guardar());
        EXPECT_TRUE(d.mensagens.isEmpty());
        EXPECT_EQ(ler(b.db), fixture(caso.esperado));
    }
}

TEST(EditorDb, SeparacaoDasSugestoes)
{
    const struct {
        const char* nome;
        QString texto;
        QStringList esperado;
    } casos[] = {
        {"vazio", u""_s, {u""_s}},
        {"uma", u"casa"_s, {u"casa"_s}},
        {"com espaco", u"a, b, c"_s, {u"a"_s, u"b"_s, u"c"_s}},
        {"sem espaco", u"a,bola"_s, {u"a"_s, u"bola"_s}},
        {"dois espacos", u"a,  b"_s, {u"a"_s, u" b"_s}},
        {"virgula no fim", u"a,"_s, {u"a"_s, u""_s}},
    };

    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(separar_sugestoes(caso.texto), caso.esperado);
    }
}

TEST(EditorDb, ValoresRecusados)
{
    const struct {
        const char* nome;
        QString valor;
        ValorDb tipo;
        bool recusado;
    } casos[] = {
        {"quebra", u"a\nb"_s, ValorDb::texto, true},
        {"cr", u"a\rb"_s, ValorDb::sugestao_da_lista, true},
        {"so espacos", u"   "_s, ValorDb::texto, true},
        {"virgula numa sugestao", u"a, b"_s, ValorDb::sugestao_da_lista, true},
        {"virgula na lista", u"a, b"_s, ValorDb::texto, false},
        {"vazio", u""_s, ValorDb::texto, false},
        {"normal", u"pequeno-almoço"_s, ValorDb::sugestao_da_lista, false},
    };

    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const auto recusa = recusa_valor_db(caso.valor, caso.tipo);
        EXPECT_EQ(recusa.has_value(), caso.recusado);
        if (recusa) {
            EXPECT_FALSE(recusa->isEmpty());
        }
    }

    // In the window: refused with its message, nothing stored.
    Bancada b(fixture("db_editor_cp1252.txt"));
    ASSERT_TRUE(b.carregada);
    EditorDb& editor = b.editor;
    DialogosGuiao& d = b.d;
    d.textos = {u"a,b"_s, u"  "_s};
    editor.adicionar_sugestao();
    editor.adicionar_sugestao();
    EXPECT_EQ(d.mensagens, (QStringList{descodificar_literal(textos::txt_db_sugestao_com_virgula),
                                        descodificar_literal(textos::txt_db_texto_em_branco)}));
    EXPECT_EQ(editor.linhas()[0].sugestao, u"autocarro"_s);
    EXPECT_FALSE(editor.alterado());
}

// The last suggestion deleted: the word goes only when the user confirms it; otherwise the
// suggestion comes back and nothing changed.
TEST(EditorDb, UltimaSugestaoEliminada)
{
    const struct {
        const char* nome;
        std::deque<bool> respostas;
        std::optional<QString> nova;
        QStringList esperado;
        qsizetype perguntas;
    } casos[] = {
        {"nao, eliminar", {false, true}, std::nullopt, {u"b"_s}, 2},
        {"nao, manter", {false, false}, std::nullopt, {u"a"_s, u"b"_s}, 2},
        {"sim sem texto, eliminar", {true, true}, u""_s, {u"b"_s}, 2},
        {"sim cancelado, manter", {true, false}, std::nullopt, {u"a"_s, u"b"_s}, 2},
        {"sim com texto", {true}, u"nova"_s, {u"a"_s, u"b"_s}, 1},
    };

    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Bancada b(servicos::texto_das_linhas(linhas_do_grupo({u"s1"_s, u"t:"_s, u"a"_s}) +
                                             linhas_do_grupo({u"s2"_s, u"t:"_s, u"b"_s}))
                      .toLatin1());
        ASSERT_TRUE(b.carregada);
        EditorDb& editor = b.editor;
        DialogosGuiao& d = b.d;
        editor.seleccionar_sugestao(0);
        d.respostas = caso.respostas;
        if (caso.respostas.front()) {
            d.textos = {caso.nova};
        }
        editor.eliminar_sugestao();
        EXPECT_EQ(d.perguntas.size(), caso.perguntas);
        EXPECT_EQ(palavras(editor), caso.esperado);
        if (caso.perguntas == 2) {
            // The confirmation names the word and defaults to No.
            EXPECT_TRUE(d.perguntas[1].contains(u"a"_s));
            EXPECT_EQ(d.omissoes_perguntas[1], BotaoOmissao::nao);
        }
        if (caso.esperado.size() == 2 && !caso.nova) {
            EXPECT_FALSE(editor.alterado());
            EXPECT_EQ(editor.sugestoes(), QStringList{u"s1"_s});
            EXPECT_EQ(editor.linhas()[0].sugestao, u"s1"_s);
        }
    }
}

// Opened and saved without an edit, any number of times, the file stays as it was: rows of
// one word with other types stay apart, and no suggestion text is re-sorted or re-spaced.
TEST(EditorDb, AbrirEGuardarSemEdicaoNaoMudaOFicheiro)
{
    for (const char* nome :
         {"db_editor_uma_palavra_tres_tipos.txt", "db_editor_sugestoes_sem_espaco.txt",
          "db_editor_cp1252.txt", "db_editor_utf8_bom.txt"}) {
        SCOPED_TRACE(nome);
        const QByteArray original = fixture(nome);
        Bancada b(original);
        ASSERT_TRUE(b.carregada);
        for (int ciclo = 0; ciclo < 3; ++ciclo) {
            SCOPED_TRACE(ciclo);
            b.d.respostas = {false}; // the merge, when offered, is declined
            b.editor.propor_juncao();
            EXPECT_FALSE(b.editor.alterado());
            EXPECT_TRUE(b.editor.guardar());
            EXPECT_EQ(ler(b.db), original);
            ASSERT_TRUE(b.editor.carregar().ok());
        }
        EXPECT_TRUE(b.d.mensagens.isEmpty());
    }

    // The three types of one word are three rows; none is offered for merging.
    Bancada b(fixture("db_editor_uma_palavra_tres_tipos.txt"));
    ASSERT_TRUE(b.carregada);
    EXPECT_TRUE(b.editor.palavras_repetidas().isEmpty());
    QStringList tipos;
    for (const TlstLegendas& r : b.editor.linhas()) {
        tipos.append(r.erro + u' ' + r.msg);
    }
    EXPECT_EQ(tipos, (QStringList{u"ônibus Erro comum:"_s, u"ônibus Palavra brasileira:"_s,
                                  u"celular Palavra brasileira:"_s, u"ônibus Regionalismo:"_s}));
}

// An edit rewrites only the rule it touched; the other rules and the lines that hold no rule
// (a hand-written tail, a group without a word) keep their bytes and their places.
TEST(EditorDb, EdicaoMudaSoARegraEditada)
{
    const QByteArray original = "Palavra errada=\xf4nibus\r\n"
                                "Tipo de erro=Palavra brasileira\r\n"
                                "Sugest\xf5"
                                "es=autocarro,machimbombo\r\n"
                                "Palavra errada=\r\n"
                                "Tipo de erro=vazia:\r\n"
                                "Sugest\xf5"
                                "es=nada\r\n"
                                "Palavra errada=xicara\r\n"
                                "Tipo de erro=Palavra mal escrita:\r\n"
                                "Sugest\xf5"
                                "es=ta\xe7"
                                "a,ch\xe1vena\r\n"
                                "# nota do utilizador\r\n";
    Bancada b(original);
    ASSERT_TRUE(b.carregada);
    EXPECT_EQ(palavras(b.editor), (QStringList{u"ônibus"_s, u"xicara"_s}));
    b.editor.pesquisar(u"xicara"_s);
    b.editor.seleccionar_sugestao(0);
    b.d.textos = {u"chávena grande"_s};
    b.editor.alterar_sugestao();
    EXPECT_TRUE(b.editor.alterado());
    ASSERT_TRUE(b.editor.guardar());
    EXPECT_FALSE(b.editor.alterado());
    EXPECT_EQ(ler(b.db), QByteArray("Palavra errada=\xf4nibus\r\n"
                                    "Tipo de erro=Palavra brasileira\r\n"
                                    "Sugest\xf5"
                                    "es=autocarro,machimbombo\r\n"
                                    "Palavra errada=\r\n"
                                    "Tipo de erro=vazia:\r\n"
                                    "Sugest\xf5"
                                    "es=nada\r\n"
                                    "Palavra errada=xicara\r\n"
                                    "Tipo de erro=Palavra mal escrita:\r\n"
                                    "Sugest\xf5"
                                    "es=ch\xe1vena grande, ta\xe7"
                                    "a\r\n"
                                    "# nota do utilizador\r\n"));

    // A second edit after the save: the rows keep track of where their groups went.
    b.editor.pesquisar(u"ônibus"_s);
    b.editor.eliminar_palavra();
    ASSERT_TRUE(b.editor.guardar());
    EXPECT_EQ(ler(b.db), QByteArray("Palavra errada=\r\n"
                                    "Tipo de erro=vazia:\r\n"
                                    "Sugest\xf5"
                                    "es=nada\r\n"
                                    "Palavra errada=xicara\r\n"
                                    "Tipo de erro=Palavra mal escrita:\r\n"
                                    "Sugest\xf5"
                                    "es=ch\xe1vena grande, ta\xe7"
                                    "a\r\n"
                                    "# nota do utilizador\r\n"));
}

// An edit that moves a row's suggestions ahead of another's moves the row too: the rows are
// shown in the order the saved file opens in, and saving that file again writes the same bytes.
TEST(EditorDb, EdicaoReordenaAsLinhasComoAoAbrir)
{
    Bancada b(fixture("db_editor_ordem_depois_de_editar.txt"));
    ASSERT_TRUE(b.carregada);
    EXPECT_EQ(palavras(b.editor), (QStringList{u"ônibus"_s, u"xicara"_s}));
    b.editor.pesquisar(u"xicara"_s);
    b.d.textos = {u"copo"_s};
    b.editor.adicionar_sugestao();
    EXPECT_EQ(palavras(b.editor), (QStringList{u"xicara"_s, u"ônibus"_s}));
    EXPECT_EQ(b.editor.palavra_seleccionada(), 0);
    EXPECT_EQ(b.editor.sugestoes(), (QStringList{u"chávena"_s, u"copo"_s, u"taça"_s}));
    ASSERT_TRUE(b.editor.guardar());
    const QByteArray gravado = ler(b.db);

    EditorDb reaberto(b.db, b.d);
    ASSERT_TRUE(reaberto.carregar().ok());
    EXPECT_EQ(reaberto.linhas(), b.editor.linhas());
    // An edit undone: the rows are written again, to the same bytes.
    reaberto.pesquisar(u"ônibus"_s);
    b.d.textos = {u"abacate"_s};
    reaberto.adicionar_sugestao();
    EXPECT_EQ(palavras(reaberto), (QStringList{u"ônibus"_s, u"xicara"_s}));
    reaberto.seleccionar_sugestao(0);
    reaberto.eliminar_sugestao();
    EXPECT_EQ(reaberto.linhas(), b.editor.linhas());
    ASSERT_TRUE(reaberto.alterado());
    ASSERT_TRUE(reaberto.guardar());
    EXPECT_EQ(ler(b.db), gravado);
    EXPECT_TRUE(b.d.mensagens.isEmpty());
}

// Merging is offered only for a word with several rules of the same type, and only done when
// the user accepts: the rules of other types keep their own type texts.
TEST(EditorDb, JuncaoSoDoMesmoTipoEComConsentimento)
{
    const QList<TlstLegendas> regras{
        {u"autocarro"_s, u"Palavra brasileira:"_s, u"ônibus"_s},
        {u"carreira"_s, u"Regionalismo:"_s, u"ônibus"_s},
        {u"autocarros, autocarro"_s, u"Palavra brasileira:"_s, u"ônibus"_s},
        {u"telemóvel"_s, u"Palavra brasileira:"_s, u"celular"_s},
    };
    QStringList linhas;
    for (const TlstLegendas& r : regras) {
        linhas += linhas_do_grupo(r);
    }
    const QByteArray original = servicos::para_ansi(servicos::texto_das_linhas(linhas));

    for (const bool aceitar : {false, true}) {
        SCOPED_TRACE(aceitar);
        Bancada b(original);
        ASSERT_TRUE(b.carregada);
        EXPECT_EQ(b.editor.palavras_repetidas(), QStringList{u"ônibus"_s});
        b.d.respostas = {aceitar};
        b.editor.propor_juncao();
        ASSERT_EQ(b.d.perguntas.size(), 1);
        EXPECT_EQ(b.editor.alterado(), aceitar);
        ASSERT_TRUE(b.editor.guardar());
        if (!aceitar) {
            EXPECT_EQ(ler(b.db), original);
            continue;
        }
        const auto conteudo = ler_ficheiro_db(b.db);
        ASSERT_TRUE(conteudo.ok());
        EXPECT_EQ(regras_das_linhas(conteudo->linhas),
                  (QList<TlstLegendas>{
                      {u"autocarro, autocarros"_s, u"Palavra brasileira:"_s, u"ônibus"_s},
                      {u"carreira"_s, u"Regionalismo:"_s, u"ônibus"_s},
                      {u"telemóvel"_s, u"Palavra brasileira:"_s, u"celular"_s},
                  }));
        // Merged once: the next opening offers nothing and leaves the file alone.
        const QByteArray juntas = ler(b.db);
        ASSERT_TRUE(b.editor.carregar().ok());
        b.d.perguntas.clear();
        b.editor.propor_juncao();
        EXPECT_TRUE(b.d.perguntas.isEmpty());
        ASSERT_TRUE(b.editor.guardar());
        EXPECT_EQ(ler(b.db), juntas);
    }
}

// Closing with unsaved changes asks: cancel stays, discard leaves the file, save writes it.
TEST(EditorDb, FecharComAlteracoesPergunta)
{
    const QByteArray original = fixture("db_editor_sugestoes_sem_espaco.txt");
    {
        Bancada b(original);
        ASSERT_TRUE(b.carregada);
        EXPECT_TRUE(b.editor.pode_fechar());
        b.editor.pesquisar(u"xicara"_s);
        EXPECT_TRUE(b.editor.pode_fechar()); // looking changes nothing
        EXPECT_TRUE(b.d.perguntas.isEmpty());
    }

    const struct {
        const char* nome;
        RespostaAlteracoes resposta;
        bool fecha;
        bool gravado;
    } casos[] = {
        {"cancelar", RespostaAlteracoes::cancelar, false, false},
        {"descartar", RespostaAlteracoes::descartar, true, false},
        {"guardar", RespostaAlteracoes::guardar, true, true},
    };

    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Bancada b(original);
        ASSERT_TRUE(b.carregada);
        b.d.textos = {u"malga"_s};
        b.editor.adicionar_sugestao();
        b.d.respostas_fecho = {caso.resposta};
        EXPECT_EQ(b.editor.pode_fechar(), caso.fecha);
        EXPECT_EQ(b.d.perguntas.size(), 1);
        EXPECT_EQ(ler(b.db) != original, caso.gravado);
        EXPECT_EQ(b.editor.alterado(), !caso.gravado);
    }
}

TEST(EditorDb, GravacaoFalhadaMantemTudo)
{
    Bancada b(fixture("db_editor_cp1252.txt"));
    ASSERT_TRUE(b.carregada);
    EditorDb& editor = b.editor;
    DialogosGuiao& d = b.d;
    editor.eliminar_palavra();
    const QList<TlstLegendas> antes = editor.linhas();

    // The folder in place of the file cannot be replaced.
    ASSERT_TRUE(QFile::remove(b.db));
    ASSERT_TRUE(QDir(b.pasta.path()).mkdir(u"db.txt"_s));
    EXPECT_FALSE(editor.guardar());
    ASSERT_EQ(d.mensagens.size(), 1);
    EXPECT_FALSE(d.mensagens[0].isEmpty());
    EXPECT_EQ(editor.linhas(), antes);
}

TEST(EditorDb, ExportacaoOcultaNuncaApagaOFicheiro)
{
    Bancada b(fixture("db_editor_cp1252.txt"));
    ASSERT_TRUE(b.carregada);
    EditorDb& editor = b.editor;
    DialogosGuiao& d = b.d;
    const QString f = b.pasta.filePath(u"exportada"_s);
    const QString exportado = f + descodificar_literal(textos::txt_exportar_ext);
    const QString substituto = f + descodificar_literal(textos::txt_exportar_ext_substituto);
    const QString descritor = f + descodificar_literal(textos::txt_exportar_ext_descritor);
    const auto linhas_descritor = [&](const QString& texto) {
        const auto crc = servicos::crc32_ficheiro(exportado);
        EXPECT_TRUE(crc.ok());
        return (descodificar_literal(textos::txt_exportar_cabecalho) + u"\r\n"_s +
                descodificar_literal(textos::txt_exportar_etiqueta_texto) + texto + u"\r\n"_s +
                descodificar_literal(textos::txt_exportar_etiqueta_crc) + crc.valor() + u"\r\n"_s)
            .toLatin1();
    };

    // Cancelled at the save dialog: nothing written.
    EXPECT_FALSE(editor.exportar());
    EXPECT_FALSE(QFile::exists(exportado));
    d.mensagens.clear();

    // No substitute: the exported file stays as written, and the descriptor holds its CRC.
    d.exportar = f;
    d.textos = {u"primeira"_s};
    ASSERT_TRUE(editor.exportar());
    ASSERT_TRUE(QFile::exists(exportado));
    const QString referencia = b.pasta.filePath(u"referencia"_s);
    ASSERT_TRUE(guardar_regras_db(referencia, editor.linhas(), editor.codificacao()).ok());
    EXPECT_EQ(ler(exportado), ler(referencia));
    EXPECT_EQ(ler(descritor), linhas_descritor(u"primeira"_s));
    EXPECT_EQ(d.mensagens, (QStringList{descodificar_literal(textos::txt_exportar_aviso),
                                        descodificar_literal(textos::txt_exportar_passo)}));

    // A substitute takes the exported file's place; the text of the last export is offered.
    ASSERT_TRUE(servicos::guardar_ficheiro(substituto, "outro conteudo").ok());
    d.textos = {std::nullopt};
    ASSERT_TRUE(editor.exportar());
    EXPECT_EQ(d.omissoes.last(), u"primeira"_s);
    EXPECT_EQ(ler(exportado), QByteArray("outro conteudo"));
    EXPECT_FALSE(QFile::exists(substituto));
    EXPECT_EQ(ler(descritor), linhas_descritor(u"primeira"_s));
}

} // namespace
