/*
 * Keeps the error list usable after a run. erros_check_pos re-checks the subtitle open in the
 * editor. Unless its text is unchanged, each of its rows is found again in the edited text, moved
 * to the new position or dropped. Then the space, OCR, machine-translation and percentage
 * detectors run again on that subtitle, and the list is sorted and merged. The ignore functions
 * delete rows and return the row to select. The two that store something write first and leave the
 * list untouched when writing fails.
 */
#include "analysis/revisao_erros.h"

#include "analysis/ordem_erros.h"
#include "services/codificacao_texto.h"
#include "services/ficheiros.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "services/normalizacao.h"
#include "textos/analise.h"

using namespace Qt::Literals::StringLiterals;

namespace analise {

namespace {

// Reports nothing: the line-count test is run only for its answer.
class RelatorMudo : public RelatorErros {
  public:
    void adicionar_erro(int, int, const QString&, const QString&, const QString&) override {}

    [[nodiscard]] bool erro_ja_registado(int, int, const QString&) const override { return false; }
};

bool linha_valida(const QList<Ocorrencia>& linhas, qsizetype i)
{
    return i >= 0 && i < linhas.size();
}

// The texts a row's error is looked for in: the run's search forms of the subtitle, in lower
// case, then the form that keeps the punctuation the error itself holds.
QStringList formas_revisao(const QString& texto, const EntradaRevisao& entrada)
{
    const servicos::FormasPesquisa formas =
        servicos::formas_pesquisa(sem_marcas(texto, entrada.opcoes), entrada.origem);
    // Three texts are returned in order: form a as given, form b lower-cased, and form c.
    return {formas.a, servicos::minusculas_locale(formas.b), formas.c};
}

// Where the error of a row now stands in the edited text, searching from index c + 1.
std::optional<qsizetype> procurar_erro(const Ocorrencia& linha, const QString& texto,
                                       const QStringList& formas, qsizetype c)
{
    // t is the subtitle passed through limpar_pontuacao_excepto with the error text, and is
    // searched by the first two branches and by the last form tried.
    const QString t = servicos::limpar_pontuacao_excepto(texto, linha.palavra_erro);
    qsizetype d = -1;
    // Simple-search rows match the lower-cased error anywhere, with no word boundaries.
    if (linha.mensagem_erro == servicos::descodificar_literal(textos::txt_tipo_procura_simples))
        d = t.indexOf(servicos::minusculas_locale(linha.palavra_erro), c);
    else if (linha.palavra_erro == u"\u2026"_s)
        d = servicos::minusculas_locale(t).indexOf(u"\u2026"_s, c);
    else {
        // Every text starts with a space, so an index in it is the word's 1-based position
        // less one.
        QStringList textos = formas;
        textos.append(u' ' + servicos::minusculas_locale(t) + u' ');
        // Padding with spaces makes only whole words match. The forms are tried in order and the
        // first hit wins.
        const QString procura = u' ' + servicos::minusculas_locale(linha.palavra_erro) + u' ';
        for (const QString& forma : std::as_const(textos)) {
            d = forma.indexOf(procura, c);
            if (d >= 0)
                break;
        }
    }
    if (d < 0)
        return std::nullopt;
    // d + 1 turns a 0-based index into a 1-based position. For example, " ola mundo " searched for
    // " mundo " gives d = 4, so the position is 5.
    return d + 1;
}

} // namespace

void erros_check_pos(ListaErros& lista, const EntradaRevisao& entrada)
{
    // Zero or a negative value counts as subtitle 1.
    const int n_legenda = entrada.legenda_actual < 1 ? 1 : entrada.legenda_actual;
    // Past the last subtitle nothing changes, not even the keys.
    if (n_legenda > entrada.legendas_texto.size())
        return;
    // The list takes the edited texts but keeps its own total count.
    lista.definir_documento(entrada.legendas_texto, lista.total_legendas_txt());
    const QString& texto = entrada.legendas_texto.at(n_legenda - 1);

    // An unchanged subtitle keeps its rows as the run placed them.
    const bool sem_mudanca = entrada.texto_anterior && *entrada.texto_anterior == texto;
    if (!sem_mudanca) {
        // The rows are taken out, edited locally, and put back whole by substituir_linhas.
        QList<Ocorrencia> linhas = lista.tomar_linhas();
        const QStringList formas = formas_revisao(texto, entrada);
        RelatorMudo mudo;
        // c is the last position found. The next search starts at that index, past the previous
        // match's leading space, so two rows with the same word map to successive occurrences.
        qsizetype c = 0;
        bool dentro = false;
        // The loop relies on the rows of one subtitle being adjacent. Once inside the block, the
        // first row of another subtitle ends the loop, and later rows are left as they were.
        for (qsizetype i = 0; i < linhas.size();) {
            Ocorrencia& linha = linhas[i];
            if (linha.linha != n_legenda) {
                if (dentro)
                    break;
                ++i;
                continue;
            }
            dentro = true;
            bool fica = true;
            if (linha.mensagem_erro == msg_mais_de_2_linhas) {
                const QString t = sem_marcas(texto, entrada.opcoes);
                // The row stays when the line-count test still returns true. The mute reporter
                // throws away the test's own findings, and the error text is rebuilt from the
                // current text.
                fica =
                    conta_nr_linhas_legenda({t, 0, entrada.opcoes, entrada.pares_maiusculas}, mudo);
                linha.palavra_erro = erro_mais_de_2_linhas(t);
            }
            else if ((linha.mensagem_erro == msg_espacos_em_branco &&
                      linha.sugestao == sugestao_apagar_espacos) ||
                     (linha.mensagem_erro == msg_espacos_entre_numeros &&
                      linha.sugestao == sugestao_apagar_espacos_nr)) {
                fica = false; // the detectors below find these again
            }
            else if (const auto d = procurar_erro(linha, texto, formas, c)) {
                linha.posicao = static_cast<int>(*d);
                c = *d;
            }
            else {
                fica = false;
            }
            // The index advances only when the row is kept, because removeAt shifts the next row
            // into i.
            if (fica)
                ++i;
            else
                linhas.removeAt(i);
        }
        lista.substituir_linhas(std::move(linhas));
    }
    // Keys are emptied before the detectors and again after them, so the list always leaves with
    // no keys.
    lista.limpar_chaves();

    const OpcoesAnalise& o = entrada.opcoes;
    const auto detectar = [&](bool gate, const QString& t, FuncaoDetector funcao) {
        if (gate)
            funcao({t, n_legenda, o, entrada.pares_maiusculas, entrada.origem}, lista);
    };
    detectar(o.chkRemoverEspacosEntreNr, texto, remover_espacos_entre_numeros);
    detectar(o.chkEspacosDesnecessarios, texto, detectar_espacos_em_branco);
    // detectar_pontos_finais and detectar_OCR_erros share the chkErrosOCR gate. The first four
    // detectors get the text with its marks; the last two get it without.
    detectar(o.chkErrosOCR, texto, detectar_pontos_finais);
    detectar(o.chkTraduAuto, texto, detectar_traducao_auto);
    const QString sem_marcas_texto = sem_marcas(texto, o);
    detectar(o.chkErrosOCR, sem_marcas_texto, detectar_OCR_erros);
    detectar(o.cbErrosPercent, sem_marcas_texto, detectar_percentagens);
    lista.limpar_chaves();
    // Sorting and merging run even when the subtitle was unchanged.
    tratar_lista_erros(lista);
}

std::optional<qsizetype> ignorar_palavra(QList<Ocorrencia>& linhas, qsizetype i)
{
    if (!linha_valida(linhas, i))
        return std::nullopt;
    linhas.removeAt(i);
    if (linhas.isEmpty())
        return std::nullopt;
    // For example, deleting row 2 of 3 leaves 2 rows, so row 1 is selected; deleting row 0 selects
    // the new row 0.
    return i < linhas.size() ? i : linhas.size() - 1;
}

std::optional<qsizetype> ignorar_todos(QList<Ocorrencia>& linhas, qsizetype i,
                                       QStringList& palavras_ignoradas)
{
    if (!linha_valida(linhas, i))
        return std::nullopt;
    const QString w = linhas.at(i).palavra_erro;
    palavras_ignoradas.append(w);
    // Walking backwards keeps removeAt from skipping the row that shifts into k.
    for (qsizetype k = linhas.size() - 1; k >= 0; --k) {
        if (linhas.at(k).palavra_erro == w)
            linhas.removeAt(k);
    }
    if (linhas.isEmpty())
        return std::nullopt;
    // For example, rows [a, b, a, c] with i = 2 leave [b, c]; 2 > 1, so row 1 is selected.
    if (i > linhas.size() - 1)
        return linhas.size() - 1;
    if (i > 0)
        return i - 1;
    return std::nullopt;
}

servicos::Resultado<std::optional<qsizetype>> ignorar_erro(QList<Ocorrencia>& linhas, qsizetype i,
                                                           const GuardarErroIgnorado& guardar)
{
    // An invalid index is a success with nothing stored and no row to select.
    if (!linha_valida(linhas, i))
        return std::optional<qsizetype>{};
    const Ocorrencia& linha = linhas.at(i);
    // The store runs first. On failure the result carries the write error code and the error text,
    // and the list is untouched.
    if (!guardar(linha.linha, linha.posicao, linha.palavra_erro))
        return servicos::Erro{codigo(servicos::ErroFicheiro::escrever), linha.palavra_erro};
    return ignorar_palavra(linhas, i);
}

servicos::Resultado<std::optional<qsizetype>> ignorar_sempre(QList<Ocorrencia>& linhas, qsizetype i,
                                                             QStringList& palavras_ignoradas,
                                                             const QString& pasta)
{
    if (!linha_valida(linhas, i))
        return std::optional<qsizetype>{};
    // The folder and file name are joined with no separator added.
    const QString ficheiro =
        pasta + servicos::descodificar_literal(textos::txt_ficheiro_ignorar_sempre);
    const auto escrito = servicos::acrescentar_linha_ficheiro(ficheiro, linhas.at(i).palavra_erro);
    // When appending fails, the rows and palavras_ignoradas stay unchanged.
    if (!escrito)
        return escrito.erro();
    return ignorar_todos(linhas, i, palavras_ignoradas);
}

} // namespace analise
