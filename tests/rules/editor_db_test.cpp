#include "impressao_regras.h"
#include "rules/db_externa.h"
#include "rules/editor_db.h"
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
        auto t = textos.front();
        textos.pop_front();
        return t;
    }

    bool perguntar_sim_nao(const QString&, const QString& texto) override
    {
        perguntas.append(texto);
        if (respostas.empty()) {
            ADD_FAILURE() << "question not scripted";
            return false;
        }
        const bool r = respostas.front();
        respostas.pop_front();
        return r;
    }

    std::optional<QString> pedir_ficheiro_exportar(const QString&) override { return exportar; }

    std::deque<std::optional<QString>> textos;
    std::deque<bool> respostas;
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

        // Sorted by suggestion, the two rules of "ônibus" (neighbours) merged.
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

TEST(EditorDb, OrdemJuncaoESeparacao)
{
    // Ordinal order: capitals first; equal suggestions keep the file's order.
    QList<TlstLegendas> r{{u"b"_s, u"t:"_s, u"um"_s},
                          {u"B"_s, u"t:"_s, u"dois"_s},
                          {u"b"_s, u"t:"_s, u"tres"_s},
                          {u"a"_s, u"t:"_s, u"quatro"_s}};
    ordenar_regras(r);
    EXPECT_EQ(r, (QList<TlstLegendas>{{u"B"_s, u"t:"_s, u"dois"_s},
                                      {u"a"_s, u"t:"_s, u"quatro"_s},
                                      {u"b"_s, u"t:"_s, u"um"_s},
                                      {u"b"_s, u"t:"_s, u"tres"_s}}));

    // Equal words merge only as neighbours; a blank word goes, the first rule never does.
    QList<TlstLegendas> j{{u"a"_s, u"t:"_s, u"x"_s},
                          {u"b"_s, u"t:"_s, u"x"_s},
                          {u"c"_s, u"t:"_s, u"y"_s},
                          {u"d"_s, u"t:"_s, u"x"_s},
                          {u"e"_s, u"t:"_s, u"  "_s}};
    juntar_regras_repetidas(j);
    EXPECT_EQ(j, (QList<TlstLegendas>{{u"a, b"_s, u"t:"_s, u"x"_s},
                                      {u"d"_s, u"t:"_s, u"x"_s},
                                      {u"c"_s, u"t:"_s, u"y"_s}}));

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
    EXPECT_EQ(editor.linhas()[0].sugestao, u"autocarro, autocarros"_s);
}

// The last suggestion deleted: No removes the word; Yes with nothing entered too; Yes with a
// new suggestion keeps it.
TEST(EditorDb, UltimaSugestaoEliminada)
{
    const struct {
        const char* nome;
        bool resposta;
        std::optional<QString> nova;
        QStringList esperado;
    } casos[] = {
        {"nao", false, std::nullopt, {u"b"_s}},
        {"sim sem texto", true, u""_s, {u"b"_s}},
        {"sim cancelado", true, std::nullopt, {u"b"_s}},
        {"sim com texto", true, u"nova"_s, {u"a"_s, u"b"_s}},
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
        d.respostas = {caso.resposta};
        if (caso.resposta) {
            d.textos = {caso.nova};
        }
        editor.eliminar_sugestao();
        EXPECT_EQ(d.perguntas.size(), 1);
        EXPECT_EQ(palavras(editor), caso.esperado);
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
