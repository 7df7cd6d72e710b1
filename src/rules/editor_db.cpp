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

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace regras {

namespace {

using servicos::descodificar_literal;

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

void ordenar_regras(QList<TlstLegendas>& regras)
{
    std::stable_sort(regras.begin(), regras.end(),
                     [](const TlstLegendas& a, const TlstLegendas& b) {
                         return QStringView(a.sugestao).compare(b.sugestao) < 0;
                     });
}

void juntar_regras_repetidas(QList<TlstLegendas>& regras)
{
    const auto apagar_regra = [&regras](qsizetype i) {
        regras[i] = regras.last();
        regras.removeLast();
    };
    for (qsizetype a = regras.size() - 1; a >= 1; --a) {
        if (regras[a].erro == regras[a - 1].erro) {
            regras[a - 1].sugestao += u", "_s + regras[a].sugestao;
            apagar_regra(a);
        }
        else if (regras[a].erro.trimmed().isEmpty()) {
            apagar_regra(a);
        }
    }
}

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
    linhas_.clear();
    seleccionar_palavra(-1);
    const auto conteudo = ler_ficheiro_db(ficheiro_);
    if (!conteudo) {
        return conteudo.erro();
    }
    // The table takes every rule of the file, whatever document is loaded.
    TabelaRegras tabela({}, OpcaoTabela::aceitar_todas_regras);
    tabela.adicionar_lote(regras_das_linhas(conteudo->linhas));
    QList<TlstLegendas> regras = tabela.regras();
    if (!regras.isEmpty()) {
        ordenar_regras(regras);
        juntar_regras_repetidas(regras);
        ordenar_regras(regras);
    }
    linhas_ = std::move(regras);
    codificacao_ = conteudo->codificacao;
    seleccionar_palavra(0);
    return true;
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
        linhas_[y].sugestao = sugestoes_.join(u", "_s);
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
    if (!nova) {
        return;
    }
    sugestoes_[sugestao_] = *nova;
    guardar_alteracoes(palavra_);
}

void EditorDb::eliminar_sugestao()
{
    if (sugestao_ < 0) {
        return;
    }
    sugestoes_.removeAt(sugestao_);
    sugestao_ = -1;
    guardar_alteracoes(palavra_);
    if (!sugestoes_.isEmpty()) {
        return;
    }
    const bool adicionar = dialogos_.perguntar_sim_nao(
        descodificar_literal(textos::txt_db_sem_sugestoes_titulo),
        descodificar_literal(textos::txt_db_sem_sugestoes_1) + servicos::nova_linha() +
            descodificar_literal(textos::txt_db_sem_sugestoes_2));
    if (adicionar) {
        adicionar_sugestao();
    }
    if (sugestoes_.isEmpty()) {
        eliminar_palavra();
    }
}

void EditorDb::eliminar_palavra()
{
    if (palavra_ >= 0) {
        linhas_.removeAt(palavra_);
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

void EditorDb::guardar_sugestoes_seleccionada()
{
    guardar_alteracoes(palavra_);
}

bool EditorDb::guardar()
{
    const auto gravado = guardar_regras_db(ficheiro_, linhas_, codificacao_);
    if (!gravado) {
        dialogos_.mostrar_mensagem(gravado.erro().mensagem);
        return false;
    }
    codificacao_ = *gravado;
    return true;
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
