/*
 * Reads and writes the user database of rules, a text file made of groups of three lines. Reading
 * picks the encoding with descodificar_db and splits the text into lines. grupos_das_linhas then
 * turns each well-formed group into a rule and keeps its starting line. Every write goes through
 * gravar_linhas_db, which rebuilds the whole file from the lines and may switch Windows-1252 to
 * UTF-8. adicionar_db_externa combines these steps: read, insert a group where reading stops,
 * write, then offer the whole file again to the table.
 */
#include "rules/db_externa.h"

#include "services/ansi.h"
#include "services/codificacao_texto.h"
#include "services/ficheiros.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "services/normalizacao.h"
#include "textos/regras.h"
#include "textos/servicos.h"

using namespace Qt::Literals::StringLiterals;

namespace regras {

namespace {

using servicos::Codificacao;
using servicos::Erro;
using servicos::Resultado;

// The text after the first "=", or the whole line when it has none.
QString valor_linha(const QString& linha)
{
    const qsizetype igual = linha.indexOf(u'=');
    // Everything after the first '=' is kept, later '=' signs included; for example "a=b=c" gives
    // "b=c".
    return igual < 0 ? linha : linha.mid(igual + 1);
}

bool tem_quebra(const QString& valor)
{
    // Either character would add a line when the value is written and break the three-line
    // grouping of everything after it.
    return valor.contains(u'\n') || valor.contains(u'\r');
}

bool inicio_de_grupo(const QString& linha, const QString& marca)
{
    // Neither the marker nor the '=' has to be at any particular position in the line.
    return linha.contains(marca) && linha.contains(u'=');
}

// Where the reading of the groups stops: the first line it does not take. Only a malformed
// first group is skipped; one or two lines left at the end are never read.
qsizetype fim_dos_grupos(const QStringList& linhas, const QString& marca)
{
    qsizetype i = 0;
    // The loop moves three lines at a time while at least three remain, and index 0 skips the
    // start test. Example: with 8 lines and group starts at 0 and 3, i goes 0, 3, 6 and stops
    // because only 2 lines remain, giving 6.
    while (linhas.size() - i >= 3 && (i == 0 || inicio_de_grupo(linhas[i], marca))) {
        i += 3;
    }
    return i;
}

// By byte-order mark, else UTF-8 when the bytes are valid UTF-8 that reads otherwise than
// Windows-1252, else Windows-1252.
servicos::TextoLido descodificar_db(QByteArrayView bytes)
{
    // A result other than ansi is kept as it is; only an ansi reading is checked against UTF-8.
    servicos::TextoLido lido = servicos::descodificar_ansi(bytes);
    // A UTF-8 file without a mark is still UTF-8: reading it as Windows-1252 garbles it.
    if (lido.codificacao == Codificacao::ansi) {
        // Bytes that are valid UTF-8 but decode to the same text as Windows-1252, such as plain
        // ASCII, keep the ansi reading.
        if (auto utf8 = servicos::descodificar_utf8(bytes); utf8 && *utf8 != lido.texto) {
            lido = {*utf8, Codificacao::utf8};
        }
    }
    return lido;
}

} // namespace

Resultado<Codificacao> gravar_linhas_db(const QString& ficheiro, const QStringList& linhas,
                                        Codificacao codificacao)
{
    // The whole file is rebuilt from the lines, so callers pass every line and not just the
    // changed ones.
    const QString texto = servicos::texto_das_linhas(linhas);
    // Windows-1252 bytes that would read back as other text (as UTF-8) go as UTF-8 instead.
    if (codificacao == Codificacao::ansi &&
        (!servicos::cabe_em_ansi(texto) ||
         descodificar_db(servicos::para_ansi(texto)).texto != texto)) {
        // Only an ansi request is ever changed; a UTF-8 request is written as asked.
        codificacao = Codificacao::utf8;
    }
    // The encoding actually used is returned below, so the caller learns of any switch.
    const auto escrito = servicos::guardar_texto_codificado(ficheiro, texto, codificacao);
    if (!escrito) {
        // The writer's error code is kept, and its message gets the failure text and the file name
        // in front.
        return Erro{escrito.erro().codigo,
                    servicos::descodificar_literal(textos::txt_falha_gravar) + ficheiro + u'\n' +
                        escrito.erro().mensagem};
    }
    return codificacao;
}

namespace {

Erro erro_quebra()
{
    return {erro_db_valor_com_quebra,
            servicos::descodificar_literal(textos::txt_db_valor_invalido)};
}

} // namespace

QString ficheiro_db(const QString& pasta_programa)
{
    // Plain concatenation, so pasta_programa must already end with the separator.
    return pasta_programa + servicos::descodificar_literal(textos::txt_ficheiro_db);
}

Resultado<ConteudoDb> ler_ficheiro_db(const QString& ficheiro)
{
    ConteudoDb conteudo;
    // A negative size is taken as a missing file, which gives an empty database with existe false
    // rather than an error.
    if (servicos::tamanho_ficheiro(ficheiro) < 0) {
        return conteudo;
    }
    const auto bytes = servicos::ler_ficheiro(ficheiro);
    if (!bytes) {
        return bytes.erro();
    }
    // existe is set only after a successful read, so a file that exists but cannot be read gives
    // the error.
    conteudo.existe = true;
    const servicos::TextoLido lido = descodificar_db(*bytes);
    conteudo.linhas = servicos::dividir_linhas(lido.texto);
    conteudo.codificacao = lido.codificacao;
    return conteudo;
}

QList<GrupoDb> grupos_das_linhas(const QStringList& linhas)
{
    const QString marca = servicos::descodificar_literal(textos::txt_db_marca);
    QList<GrupoDb> grupos;
    const qsizetype fim = fim_dos_grupos(linhas, marca);
    // fim is a multiple of three and fits inside the list, so i + 1 and i + 2 are always valid.
    // Only the first group can fail the start test here, and it is skipped.
    for (qsizetype i = 0; i < fim; i += 3) {
        if (!inicio_de_grupo(linhas[i], marca)) {
            continue;
        }
        QString tipo = valor_linha(linhas[i + 1]);
        // Example: "Erro" becomes "Erro:", "a:b" becomes "ab:", and "a:b:" stays as it is.
        if (!tipo.endsWith(u':')) {
            tipo.remove(u':');
            tipo += u':';
        }
        // Each value is taken after the first '=' of its line; the type and suggestion lines are
        // taken whole when they have none.
        grupos.append({i, {valor_linha(linhas[i + 2]), tipo, valor_linha(linhas[i])}});
    }
    return grupos;
}

QList<TlstLegendas> regras_das_linhas(const QStringList& linhas)
{
    QList<TlstLegendas> regras;
    // Each rule is moved out of the temporary list of groups, and the line numbers are dropped.
    for (GrupoDb& g : grupos_das_linhas(linhas)) {
        regras.append(std::move(g.regra));
    }
    return regras;
}

QStringList linhas_do_grupo(const TlstLegendas& regra)
{
    // Written in the order erro, msg, sugestao, which is the start, type and suggestion lines that
    // grupos_das_linhas reads back.
    return {servicos::descodificar_literal(textos::txt_db_etiqueta_erro) + regra.erro,
            servicos::descodificar_literal(textos::txt_db_etiqueta_tipo) + regra.msg,
            servicos::descodificar_literal(textos::txt_db_etiqueta_sugestao) + regra.sugestao};
}

bool regra_gravavel(const TlstLegendas& regra)
{
    return !tem_quebra(regra.erro) && !tem_quebra(regra.msg) && !tem_quebra(regra.sugestao);
}

Resultado<Codificacao> guardar_regras_db(const QString& ficheiro, const QList<TlstLegendas>& regras,
                                         Codificacao codificacao)
{
    QStringList linhas;
    // Every rule is checked before the file is touched, so one bad value makes the whole save fail
    // with nothing written.
    for (const TlstLegendas& regra : regras) {
        if (!regra_gravavel(regra)) {
            return erro_quebra();
        }
        linhas += linhas_do_grupo(regra);
    }
    return gravar_linhas_db(ficheiro, linhas, codificacao);
}

Resultado<QList<TlstLegendas>> ler_db_externa(const QString& pasta_programa)
{
    const auto conteudo = ler_ficheiro_db(ficheiro_db(pasta_programa));
    if (!conteudo) {
        return conteudo.erro();
    }
    // A missing file gives an empty list; a read failure is passed up unchanged.
    return regras_das_linhas(conteudo->linhas);
}

Resultado<qsizetype> ler_db_externa(const QString& pasta_programa, TabelaRegras& tabela)
{
    const auto regras = ler_db_externa(pasta_programa);
    if (!regras) {
        return regras.erro();
    }
    tabela.adicionar_lote(*regras);
    // The count is of rules offered to the table, not of rules it kept.
    return regras->size();
}

Resultado<bool> adicionar_db_externa(const QString& pasta_programa, const TlstLegendas& regra,
                                     QList<TlstLegendas>& lista_palavras_add, TabelaRegras& tabela)
{
    // Tested first, so a refused rule leaves the file, lista_palavras_add and the table unchanged.
    if (!regra_gravavel(regra)) {
        return erro_quebra();
    }
    const QString ficheiro = ficheiro_db(pasta_programa);
    auto conteudo = ler_ficheiro_db(ficheiro);
    if (!conteudo) {
        return conteudo.erro();
    }
    // The group goes where the reading stops: after a hand-edited tail (a blank line, a loose
    // line) it would never be read.
    QStringList linhas = conteudo->linhas;
    const qsizetype fim =
        fim_dos_grupos(linhas, servicos::descodificar_literal(textos::txt_db_marca));
    const QStringList grupo = linhas_do_grupo(regra);
    // Inserting one line at a time at fim + k keeps the three lines in order. Example: 10 lines
    // holding three groups give fim 9, the group fills 9 to 11, and the loose line at 9 moves to
    // 12.
    for (qsizetype k = 0; k < grupo.size(); ++k) {
        linhas.insert(fim + k, grupo[k]);
    }
    // Written back in the encoding it was read in, unless gravar_linhas_db must switch to UTF-8.
    const auto gravado = gravar_linhas_db(ficheiro, linhas, conteudo->codificacao);
    if (!gravado) {
        return gravado.erro();
    }
    // The session log and the table change only after the write has succeeded.
    lista_palavras_add.append(regra);
    // Every rule in the file is offered again, not just the new one.
    tabela.adicionar_lote(regras_das_linhas(linhas));
    return true;
}

Resultado<std::shared_ptr<const TabelaRegras>>
adicionar_db_externa(const QString& pasta_programa, const TlstLegendas& regra,
                     QList<TlstLegendas>& lista_palavras_add,
                     const std::shared_ptr<const TabelaRegras>& atual)
{
    // Copies the current table, or starts an empty one when there is none, so the shared table is
    // never modified.
    auto nova = atual ? std::make_shared<TabelaRegras>(*atual) : std::make_shared<TabelaRegras>();
    const auto resultado = adicionar_db_externa(pasta_programa, regra, lista_palavras_add, *nova);
    if (!resultado) {
        // On failure the copy is dropped, and no change reaches the caller's table.
        return resultado.erro();
    }
    return std::shared_ptr<const TabelaRegras>(std::move(nova));
}

bool procurar_duplicados(const TabelaRegras& tabela, QStringView palavras, QStringView palavras2)
{
    // Only the two inputs are lowered; the rule fields are compared as they are stored.
    const QString p = servicos::minusculas_locale(palavras);
    const QString p2 = servicos::minusculas_locale(palavras2);
    const bool especial = p2 == servicos::descodificar_literal(textos::txt_sugestao_especial);
    for (const TlstLegendas& r : tabela.regras()) {
        // Three conflicts are checked. With the special suggestion, any rule with the same error
        // conflicts. With no suggestion, a rule whose suggestion is the new error conflicts.
        // Otherwise, the exact reverse conflicts: a rule whose suggestion is the new error and
        // whose error is the new suggestion.
        if ((especial && r.erro == p) || (r.sugestao == p && p2.isEmpty()) ||
            (r.sugestao == p && r.erro == p2)) {
            return true;
        }
    }
    return false;
}

bool palavra_boa(QStringView palavra)
{
    // An empty word counts as good.
    if (palavra.isEmpty()) {
        return true;
    }
    // A leading or trailing blank fails before the punctuation test runs.
    return palavra.front() != u' ' && palavra.back() != u' ' &&
           servicos::limpar_pontuacao(palavra, servicos::Pontuacao::limpar) == palavra;
}

} // namespace regras
