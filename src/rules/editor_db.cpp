#include "rules/editor_db.h"

#include "rules/db_externa.h"
#include "services/ansi.h"
#include "services/codificacao_texto.h"
#include "services/crc32.h"
#include "services/ficheiros.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "textos/base_dados.h"
#include "textos/regras.h"

#include <QHash>
#include <QPair>
#include <algorithm>
#include <numeric>

using namespace Qt::Literals::StringLiterals;

namespace regras {

namespace {

using servicos::descodificar_literal;

// Words listed in the merge question; more are shown as "…".
constexpr qsizetype maximo_palavras_mostradas = 20;

bool tem_quebra(QStringView valor)
{
    return valor.contains(u'\n') || valor.contains(u'\r');
}

// The order of a sorted list box: letters before case and accents, then the exact text.
bool antes_na_lista(const QString& a, const QString& b)
{
    const int c = QString::compare(servicos::minusculas_acentos(a), servicos::minusculas_acentos(b),
                                   Qt::CaseSensitive);
    return c != 0 ? c < 0 : a < b;
}

// A text the descriptor and the export write: Windows-1252 unless it cannot hold it.
servicos::Resultado<qint64> gravar_texto(const QString& ficheiro, const QString& texto)
{
    const auto codificacao =
        servicos::cabe_em_ansi(texto) ? servicos::Codificacao::ansi : servicos::Codificacao::utf8;
    return servicos::guardar_texto_codificado(ficheiro, texto, codificacao);
}

} // namespace

QStringList separar_sugestoes(QStringView texto)
{
    QStringList sugestoes;
    qsizetype inicio = 0;
    for (qsizetype virgula = texto.indexOf(u','); virgula >= 0;
         virgula = texto.indexOf(u',', inicio)) {
        sugestoes.append(texto.mid(inicio, virgula - inicio).toString());
        inicio = virgula + 1;
        if (inicio < texto.size() && texto[inicio] == u' ') {
            ++inicio;
        }
    }
    sugestoes.append(texto.mid(inicio).toString());
    return sugestoes;
}

std::optional<QString> recusa_valor_db(QStringView valor, ValorDb tipo)
{
    if (tem_quebra(valor)) {
        return descodificar_literal(textos::txt_db_valor_invalido);
    }
    if (!valor.isEmpty() && valor.trimmed().isEmpty()) {
        return descodificar_literal(textos::txt_db_texto_em_branco);
    }
    if (tipo == ValorDb::sugestao_da_lista && valor.contains(u',')) {
        return descodificar_literal(textos::txt_db_sugestao_com_virgula);
    }
    return std::nullopt;
}

QString& texto_exportacao()
{
    static QString texto;
    return texto;
}

EditorDb::EditorDb(QString ficheiro, DialogosDb& dialogos)
    : ficheiro_(std::move(ficheiro)), dialogos_(dialogos)
{
}

servicos::Resultado<bool> EditorDb::carregar()
{
    entradas_.clear();
    linhas_ficheiro_.clear();
    grupos_lidos_.clear();
    alterado_ = false;
    publicar_linhas();
    seleccionar_palavra(-1);
    const auto conteudo = ler_ficheiro_db(ficheiro_);
    if (!conteudo) {
        return conteudo.erro();
    }
    // The rules the table would take: every one with an error word. The others stay in the
    // file as they are.
    for (GrupoDb& g : grupos_das_linhas(conteudo->linhas)) {
        if (g.regra.erro.isEmpty()) {
            continue;
        }
        grupos_lidos_.insert(g.linha);
        entradas_.append({g.regra, g.linha, g.regra});
    }
    linhas_ficheiro_ = conteudo->linhas;
    codificacao_ = conteudo->codificacao;
    ordenar_linhas();
    seleccionar_palavra(0);
    return true;
}

void EditorDb::ordenar_linhas()
{
    // The order the file opens in; the selected row stays selected wherever it goes.
    QList<qsizetype> ordem(entradas_.size());
    std::iota(ordem.begin(), ordem.end(), qsizetype{0});
    std::stable_sort(ordem.begin(), ordem.end(), [this](qsizetype a, qsizetype b) {
        return QStringView(entradas_[a].regra.sugestao).compare(entradas_[b].regra.sugestao) < 0;
    });
    QList<Linha> ordenadas;
    ordenadas.reserve(entradas_.size());
    for (const qsizetype i : std::as_const(ordem)) {
        ordenadas.append(std::move(entradas_[i]));
    }
    entradas_ = std::move(ordenadas);
    if (palavra_ >= 0) {
        palavra_ = ordem.indexOf(palavra_);
    }
    publicar_linhas();
}

void EditorDb::publicar_linhas()
{
    linhas_.clear();
    linhas_.reserve(entradas_.size());
    for (const Linha& l : std::as_const(entradas_)) {
        linhas_.append(l.regra);
    }
}

void EditorDb::remover_linha(qsizetype x)
{
    entradas_.removeAt(x);
    linhas_.removeAt(x);
    alterado_ = true;
}

QStringList EditorDb::palavras_repetidas() const
{
    QHash<QPair<QString, QString>, int> contagem;
    for (const Linha& l : entradas_) {
        ++contagem[{l.regra.erro, l.regra.msg}];
    }
    QStringList palavras;
    for (const Linha& l : entradas_) {
        if (contagem.value({l.regra.erro, l.regra.msg}) > 1 && !palavras.contains(l.regra.erro)) {
            palavras.append(l.regra.erro);
        }
    }
    return palavras;
}

void EditorDb::propor_juncao()
{
    const QStringList palavras = palavras_repetidas();
    if (palavras.isEmpty()) {
        return;
    }
    QStringList texto{descodificar_literal(textos::txt_db_juntar_pergunta_1), QString()};
    const qsizetype mostradas = std::min(palavras.size(), maximo_palavras_mostradas);
    texto += palavras.first(mostradas);
    if (mostradas < palavras.size()) {
        texto.append(u"…"_s);
    }
    texto += QStringList{QString(), descodificar_literal(textos::txt_db_juntar_pergunta_2)};
    if (!dialogos_.perguntar_sim_nao(descodificar_literal(textos::txt_db_juntar_titulo),
                                     texto.join(servicos::nova_linha()), BotaoOmissao::sim)) {
        return;
    }
    // Into the rule of each word and type that comes first in the file.
    std::stable_sort(entradas_.begin(), entradas_.end(),
                     [](const Linha& a, const Linha& b) { return a.origem < b.origem; });
    QHash<QPair<QString, QString>, qsizetype> primeira;
    QList<Linha> juntas;
    for (const Linha& l : std::as_const(entradas_)) {
        const QPair<QString, QString> chave{l.regra.erro, l.regra.msg};
        const auto i = primeira.constFind(chave);
        if (i == primeira.constEnd()) {
            primeira.insert(chave, juntas.size());
            juntas.append(l);
            continue;
        }
        QStringList sugestoes = separar_sugestoes(juntas[*i].regra.sugestao);
        for (const QString& s : separar_sugestoes(l.regra.sugestao)) {
            if (!sugestoes.contains(s)) {
                sugestoes.append(s);
            }
        }
        juntas[*i].regra.sugestao = sugestoes.join(u", "_s);
    }
    entradas_ = std::move(juntas);
    alterado_ = true;
    ordenar_linhas();
    seleccionar_palavra(entradas_.isEmpty() ? -1 : 0);
}

void EditorDb::seleccionar_palavra(qsizetype x)
{
    if (x < 0 || x >= linhas_.size()) {
        palavra_ = -1;
        sugestoes_.clear();
        sugestao_ = -1;
        mensagem_.clear();
        return;
    }
    palavra_ = x;
    mostrar_linha(x);
}

void EditorDb::seleccionar_sugestao(qsizetype i)
{
    sugestao_ = i >= 0 && i < sugestoes_.size() ? i : -1;
}

void EditorDb::mostrar_linha(qsizetype x)
{
    sugestoes_ = separar_sugestoes(linhas_[x].sugestao);
    ordenar_sugestoes();
    sugestao_ = -1;
    mensagem_ = descodificar_literal(textos::txt_db_mensagem) + linhas_[x].msg;
}

void EditorDb::ordenar_sugestoes()
{
    std::stable_sort(sugestoes_.begin(), sugestoes_.end(), antes_na_lista);
}

void EditorDb::guardar_alteracoes(qsizetype y)
{
    if (y >= 0 && y < linhas_.size()) {
        const QString sugestao = sugestoes_.join(u", "_s);
        if (sugestao != linhas_[y].sugestao) {
            entradas_[y].regra.sugestao = sugestao;
            alterado_ = true;
            ordenar_linhas();
        }
    }
}

std::optional<QString> EditorDb::pedir_sugestao(const QString& titulo, const QString& pergunta,
                                                const QString& omissao)
{
    const std::optional<QString> resposta = dialogos_.pedir_texto(titulo, pergunta, omissao);
    if (!resposta || resposta->isEmpty()) {
        return std::nullopt;
    }
    if (const auto recusa = recusa_valor_db(*resposta, ValorDb::sugestao_da_lista)) {
        dialogos_.mostrar_mensagem(*recusa);
        return std::nullopt;
    }
    return resposta;
}

void EditorDb::adicionar_sugestao()
{
    if (palavra_ < 0) {
        return;
    }
    const auto nova = pedir_sugestao(descodificar_literal(textos::txt_db_adicionar_titulo),
                                     descodificar_literal(textos::txt_db_adicionar_pergunta), {});
    if (!nova) {
        return;
    }
    sugestoes_.append(*nova);
    ordenar_sugestoes();
    sugestao_ = sugestoes_.size() - 1;
    guardar_alteracoes(palavra_);
}

void EditorDb::alterar_sugestao()
{
    if (sugestao_ < 0) {
        dialogos_.mostrar_mensagem(descodificar_literal(textos::txt_nada_seleccionado));
        return;
    }
    const auto nova = pedir_sugestao(descodificar_literal(textos::txt_db_alterar_titulo),
                                     descodificar_literal(textos::txt_db_alterar_pergunta),
                                     sugestoes_[sugestao_]);
    if (!nova || *nova == sugestoes_[sugestao_]) {
        return;
    }
    sugestoes_[sugestao_] = *nova;
    guardar_alteracoes(palavra_);
}

void EditorDb::eliminar_sugestao()
{
    if (sugestao_ < 0 || palavra_ < 0) {
        return;
    }
    const QStringList antes = sugestoes_;
    const qsizetype apagada = sugestao_;
    sugestoes_.removeAt(sugestao_);
    sugestao_ = -1;
    if (!sugestoes_.isEmpty()) {
        guardar_alteracoes(palavra_);
        return;
    }
    const QString titulo = descodificar_literal(textos::txt_db_sem_sugestoes_titulo);
    const bool adicionar = dialogos_.perguntar_sim_nao(
        titulo,
        descodificar_literal(textos::txt_db_sem_sugestoes_1) + servicos::nova_linha() +
            descodificar_literal(textos::txt_db_sem_sugestoes_2),
        BotaoOmissao::sim);
    if (adicionar) {
        adicionar_sugestao();
    }
    if (!sugestoes_.isEmpty()) {
        return;
    }
    // Without a suggestion the word goes, which the user confirms; otherwise nothing changed.
    const QString nl = servicos::nova_linha();
    if (dialogos_.perguntar_sim_nao(titulo,
                                    descodificar_literal(textos::txt_db_eliminar_palavra_1) + nl +
                                        linhas_[palavra_].erro + nl + nl +
                                        descodificar_literal(textos::txt_db_eliminar_palavra_2),
                                    BotaoOmissao::nao)) {
        eliminar_palavra();
        return;
    }
    sugestoes_ = antes;
    sugestao_ = apagada;
}

void EditorDb::eliminar_palavra()
{
    if (palavra_ >= 0) {
        remover_linha(palavra_);
    }
    seleccionar_palavra(-1);
}

void EditorDb::pesquisar(const QString& palavra)
{
    for (qsizetype i = 0; i < linhas_.size(); ++i) {
        if (linhas_[i].erro == palavra) {
            seleccionar_palavra(i);
            resultado_pesquisa_ = descodificar_literal(textos::txt_db_existe);
            return;
        }
    }
    resultado_pesquisa_ = descodificar_literal(textos::txt_db_editor_nao_existe);
}

bool EditorDb::guardar()
{
    if (!alterado_) {
        return true;
    }
    // The rows' rules go, in the rows' order, into the places their groups held, so that the
    // file opens in the order it is shown; a rule whose order did not change keeps its place,
    // and so do the lines that hold no rule. The groups of deleted or merged rows go.
    QSet<qsizetype> lugares;
    for (const Linha& l : std::as_const(entradas_)) {
        lugares.insert(l.origem);
    }
    QStringList saida;
    QList<qsizetype> novas_origens(entradas_.size(), -1);
    qsizetype seguinte = 0; // the next row to write
    for (qsizetype i = 0; i < linhas_ficheiro_.size();) {
        if (!grupos_lidos_.contains(i)) {
            saida.append(linhas_ficheiro_[i]);
            ++i;
            continue;
        }
        if (lugares.contains(i) && seguinte < entradas_.size()) {
            const Linha& l = entradas_[seguinte];
            novas_origens[seguinte] = saida.size();
            ++seguinte;
            if (l.regra == l.lida) {
                saida += linhas_ficheiro_.mid(l.origem, 3);
            }
            else if (regra_gravavel(l.regra)) {
                saida += linhas_do_grupo(l.regra);
            }
            else {
                dialogos_.mostrar_mensagem(descodificar_literal(textos::txt_db_valor_invalido));
                return false;
            }
        }
        i += 3;
    }
    const auto gravado = gravar_linhas_db(ficheiro_, saida, codificacao_);
    if (!gravado) {
        dialogos_.mostrar_mensagem(gravado.erro().mensagem);
        return false;
    }
    codificacao_ = *gravado;
    linhas_ficheiro_ = std::move(saida);
    grupos_lidos_.clear();
    for (qsizetype x = 0; x < entradas_.size(); ++x) {
        entradas_[x].origem = novas_origens[x];
        entradas_[x].lida = entradas_[x].regra;
        grupos_lidos_.insert(novas_origens[x]);
    }
    alterado_ = false;
    return true;
}

bool EditorDb::pode_fechar()
{
    if (!alterado_) {
        return true;
    }
    return pode_seguir(
        dialogos_.perguntar_alteracoes(descodificar_literal(textos::txt_db_alteracoes_titulo),
                                       descodificar_literal(textos::txt_db_alteracoes_pergunta)),
        [this] { return guardar(); });
}

bool EditorDb::exportar()
{
    dialogos_.mostrar_mensagem(descodificar_literal(textos::txt_exportar_aviso));
    const auto f =
        dialogos_.pedir_ficheiro_exportar(descodificar_literal(textos::txt_exportar_filtro));
    if (!f) {
        return false;
    }
    const auto texto = dialogos_.pedir_texto(descodificar_literal(textos::txt_exportar_titulo),
                                             descodificar_literal(textos::txt_exportar_pergunta),
                                             texto_exportacao());
    if (texto) {
        if (tem_quebra(*texto)) {
            dialogos_.mostrar_mensagem(descodificar_literal(textos::txt_db_valor_invalido));
            return false;
        }
        texto_exportacao() = *texto;
    }
    const auto falhou = [this](const servicos::Erro& erro) {
        dialogos_.mostrar_mensagem(erro.mensagem);
        return false;
    };

    const QString exportado = *f + descodificar_literal(textos::txt_exportar_ext);
    if (const auto gravado = guardar_regras_db(exportado, linhas_, codificacao_); !gravado) {
        return falhou(gravado.erro());
    }
    dialogos_.mostrar_mensagem(descodificar_literal(textos::txt_exportar_passo));

    // The substitute, when something left one, takes the exported file's place; without it
    // the exported file stays as written.
    const QString substituto = *f + descodificar_literal(textos::txt_exportar_ext_substituto);
    if (servicos::tamanho_ficheiro(substituto) >= 0) {
        const auto dados = servicos::ler_ficheiro(substituto);
        if (!dados) {
            return falhou(dados.erro());
        }
        if (const auto copiado = servicos::guardar_ficheiro(exportado, *dados); !copiado) {
            return falhou(copiado.erro());
        }
        servicos::apagar_ficheiro(substituto);
    }

    const auto crc = servicos::crc32_ficheiro(exportado);
    if (!crc) {
        return falhou(crc.erro());
    }
    const QString descritor = servicos::texto_das_linhas(
        {descodificar_literal(textos::txt_exportar_cabecalho),
         descodificar_literal(textos::txt_exportar_etiqueta_texto) + texto_exportacao(),
         descodificar_literal(textos::txt_exportar_etiqueta_crc) + *crc});
    const auto gravado =
        gravar_texto(*f + descodificar_literal(textos::txt_exportar_ext_descritor), descritor);
    if (!gravado) {
        return falhou(gravado.erro());
    }
    return true;
}

} // namespace regras
