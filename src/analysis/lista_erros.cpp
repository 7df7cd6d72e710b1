/*
 * Builds the list of findings for a subtitle document. Each finding is kept both as an Ocorrencia
 * and as a text key that joins line, position, type, error and suggestion with the separators from
 * separadores_chave. Line numbers are zero-padded to the width of the total-subtitles text, and
 * positions to the zero count of the position pattern, so the keys of one line and position share
 * a prefix. registar_erro filters a finding before appending it to linhas_ and chaves_, then
 * records the key's index in chaves_por_linha_; erro_ja_registado uses that index to search only
 * one line's keys. substituir_chaves and ordenar_chaves rebuild the index so it keeps pointing at
 * the right entries of chaves_.
 */
#include "analysis/lista_erros.h"

#include "analysis/filtros_ocorrencia.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "textos/analise.h"

#include <QStringBuilder>
#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace analise {

namespace {

// Name what is kept in a decoding scope.
constexpr char chave_separadores = 0;
// The address of each constant is what is passed to derivado_no_escopo; the value itself is never
// read here.
constexpr char chave_digitos = 0;

// The line of a key: the number between the line and position separators (-1: none).
int linha_da_chave(const QString& chave, const SeparadoresChave& separadores)
{
    const QString& sep_linha = separadores.linha;
    const QString& sep_posicao = separadores.posicao;
    if (!chave.startsWith(sep_linha))
        return -1;
    // The search starts after the line separator, so a position separator overlapping it is not
    // taken; a key lacking either separator, or holding a non-number between them, gives -1.
    const qsizetype fim = chave.indexOf(sep_posicao, sep_linha.size());
    if (fim < 0)
        return -1;
    bool ok = false;
    const int linha = QStringView(chave).mid(sep_linha.size(), fim - sep_linha.size()).toInt(&ok);
    return ok ? linha : -1;
}

// QString::compare(b, Qt::CaseInsensitive) < 0, the order of
// QStringList::sort(Qt::CaseInsensitive): the keys share long beginnings, so the units before the
// first that differs are passed over unfolded and the comparison starts at that unit's code point.
bool antes_sem_caixa(const QString& a, const QString& b)
{
    const qsizetype comum = std::min(a.size(), b.size());
    qsizetype i = std::mismatch(a.cbegin(), a.cbegin() + comum, b.cbegin()).first - a.cbegin();
    // Stepping back over a high surrogate makes the comparison start at a whole code point instead
    // of the second half of a surrogate pair.
    if (i > 0 && a.at(i - 1).isHighSurrogate())
        --i;
    // Two ASCII units fold to their small letters: when those differ they decide at once.
    if (i < comum && a.at(i).unicode() < 0x80 && b.at(i).unicode() < 0x80) {
        const QChar x = servicos::minuscula_locale(a.at(i));
        const QChar y = servicos::minuscula_locale(b.at(i));
        if (x != y)
            return x < y;
    }
    // The shared prefix is equal in both strings, so comparing from i gives the same sign as
    // comparing the whole strings.
    return QStringView(a).sliced(i).compare(QStringView(b).sliced(i), Qt::CaseInsensitive) < 0;
}

} // namespace

std::shared_ptr<const SeparadoresChave> separadores_chave()
{
    return servicos::derivado_no_escopo<SeparadoresChave>(&chave_separadores, [] {
        using servicos::descodificar_literal;
        return SeparadoresChave{descodificar_literal(textos::txt_sep_linha),
                                descodificar_literal(textos::txt_sep_posicao),
                                descodificar_literal(textos::txt_sep_tipo),
                                descodificar_literal(textos::txt_sep_sugestao)};
    });
}

QString zeros_esquerda(const QString& texto, const QString& total_legendas_txt)
{
    // rightJustified pads but does not truncate: with a total of "120", "7" becomes "007", while a
    // text longer than the total is left whole.
    return texto.rightJustified(total_legendas_txt.size(), u'0');
}

QString formatar_posicao(const QString& texto)
{
    bool ok = false;
    const qlonglong valor = texto.trimmed().toLongLong(&ok);
    // Text that does not parse as a number is formatted as position 0.
    return formatar_posicao(ok ? valor : 0);
}

QString formatar_posicao(qint64 n)
{
    // The pattern's digit count, worked out once per decoding scope.
    const qsizetype digitos = *servicos::derivado_no_escopo<qsizetype>(&chave_digitos, [] {
        const QString padrao = servicos::descodificar_literal(textos::txt_padrao_posicao);
        // A pattern with no zeros still yields a width of 1.
        return std::max<qsizetype>(padrao.count(u'0'), 1);
    });
    const QString numero = QString::number(n < 0 ? -n : n).rightJustified(digitos, u'0');
    // The sign goes before the padding, so -5 with three digits gives "-005" rather than "0-5".
    return n < 0 ? u"-"_s + numero : numero;
}

QString inicio_chave(const QString& linha, const QString& posicao)
{
    const auto sep = separadores_chave();
    // The key ends with the type separator, so it is a prefix of every full key for this line and
    // position.
    return sep->linha % linha % sep->posicao % posicao % sep->tipo;
}

QString texto_linha(int n, const QString& total_legendas_txt)
{
    return zeros_esquerda(QString::number(n), total_legendas_txt);
}

QString chave_erro(int n, int posicao, const QString& total_legendas_txt)
{
    return inicio_chave(texto_linha(n, total_legendas_txt), formatar_posicao(posicao));
}

QString chave_completa(const QString& linha, const QString& posicao, const QString& tipo,
                       const QString& erro, const QString& sugestao)
{
    const auto sep = separadores_chave();
    // With an empty error, the key stops after the type and carries no suggestion separator.
    if (erro.isEmpty())
        return sep->linha % linha % sep->posicao % posicao % sep->tipo % tipo;
    return sep->linha % linha % sep->posicao % posicao % sep->tipo % tipo % erro % sep->sugestao %
           sugestao;
}

bool existe_na_lista(const QString& valor, const QStringList& lista)
{
    return lista.contains(valor, Qt::CaseSensitive);
}

void ListaErros::definir_documento(QStringList legendas_texto, QString total_legendas_txt)
{
    legendas_texto_ = std::move(legendas_texto);
    total_legendas_txt_ = std::move(total_legendas_txt);
    // The cached line text depends on the total width, so a new document drops the cache.
    linha_memorizada_ = -1;
}

void ListaErros::definir_palavras_ignoradas(const QStringList& palavras_ignoradas)
{
    palavras_ignoradas_ = QSet<QString>(palavras_ignoradas.begin(), palavras_ignoradas.end());
}

void ListaErros::definir_erros_ignorados(QStringList erros_ignorados)
{
    erros_ignorados_ = std::move(erros_ignorados);
}

QString ListaErros::texto_encontrado(int linha, int posicao, qsizetype comprimento) const
{
    if (linha < 1 || linha > legendas_texto_.size())
        return {};
    const QString& texto = legendas_texto_.at(linha - 1);
    // Positions are 1-based; anything below 1 is read as the first character.
    const qsizetype inicio = std::max(posicao, 1) - 1;
    if (inicio >= texto.size())
        return {};
    QString encontrado = texto.mid(inicio, comprimento);
    // Each '|' in the cut text becomes a space before the filters compare it.
    encontrado.replace(u'|', u' ');
    return encontrado;
}

bool ListaErros::filtrado(int linha, const QString& linha_txt, int posicao,
                          const QString& posicao_txt, const QString& erro,
                          const QString& sugestao) const
{
    // The error's length sets how much of the subtitle text is cut for the filter.
    const QString encontrado = texto_encontrado(linha, posicao, erro.size());
    return filtrar_achado_lista({linha_txt, posicao_txt, erro, sugestao, encontrado,
                                 palavras_ignoradas_, erros_ignorados_});
}

bool ListaErros::registar_erro(int linha, int posicao, const QString& tipo, const QString& erro,
                               const QString& sugestao)
{
    const QString linha_txt = texto_linha(linha);
    const QString posicao_txt = formatar_posicao(posicao);
    if (filtrado(linha, linha_txt, posicao, posicao_txt, erro, sugestao))
        return false;
    linhas_.append(Ocorrencia{linha, posicao, tipo, erro, sugestao});
    chaves_.append(chave_completa(linha_txt, posicao_txt, tipo, erro, sugestao));
    // The stored value is the new key's index in chaves_, kept per line for erro_ja_registado.
    chaves_por_linha_[linha].append(chaves_.size() - 1);
    return true;
}

void ListaErros::adicionar_erro(int linha, int posicao, const QString& tipo, const QString& erro,
                                const QString& sugestao)
{
    // The result of registar_erro is dropped; a filtered finding is simply not added.
    registar_erro(linha, posicao, tipo, erro, sugestao);
}

bool ListaErros::erro_ja_registado(int linha, int posicao, const QString& palavra) const
{
    if (palavra.isEmpty())
        return false;
    const auto bloco = chaves_por_linha_.constFind(linha);
    if (bloco == chaves_por_linha_.cend())
        return false;
    const QString inicio = inicio_chave(texto_linha(linha), formatar_posicao(posicao));
    return std::any_of(bloco->cbegin(), bloco->cend(), [&](qsizetype i) {
        const QString& chave = chaves_.at(i);
        // contains looks at the whole key, so the word can also match inside the type or
        // suggestion part.
        return chave.startsWith(inicio) && chave.contains(palavra);
    });
}

void ListaErros::substituir_linhas(QList<Ocorrencia> linhas)
{
    // Only the occurrences are replaced; chaves_ and its line index are left as they were.
    linhas_ = std::move(linhas);
}

void ListaErros::substituir_chaves(QStringList chaves)
{
    chaves_ = std::move(chaves);
    chaves_por_linha_.clear();
    const auto separadores = separadores_chave();
    for (qsizetype i = 0; i < chaves_.size(); ++i)
        chaves_por_linha_[linha_da_chave(chaves_.at(i), *separadores)].append(i);
}

void ListaErros::ordenar_chaves()
{
    // The line of each key, from the index: the sorted keys need not be read for it again.
    std::vector<int> linha_da(static_cast<std::size_t>(chaves_.size()), -1);
    // Inverts the index into a table from key index to line, so lines survive the reordering.
    for (auto it = chaves_por_linha_.cbegin(); it != chaves_por_linha_.cend(); ++it)
        for (const qsizetype i : it.value())
            linha_da[static_cast<std::size_t>(i)] = it.key();
    // QStringList::sort's own algorithm: keys equal but for case come out in its order. Sorting
    // their indexes takes the same steps, as only the comparisons steer it.
    std::vector<qsizetype> ordem(linha_da.size());
    std::iota(ordem.begin(), ordem.end(), qsizetype{0});
    std::sort(ordem.begin(), ordem.end(), [this](qsizetype a, qsizetype b) {
        return antes_sem_caixa(chaves_.at(a), chaves_.at(b));
    });

    QStringList chaves;
    chaves.reserve(chaves_.size());
    chaves_por_linha_.clear();
    for (const qsizetype i : ordem) {
        // A key's new index is its position in the sorted list, recorded before the append.
        chaves_por_linha_[linha_da[static_cast<std::size_t>(i)]].append(chaves.size());
        // Moving out of chaves_ is possible because chaves_ is replaced right after the loop.
        chaves.append(std::move(chaves_[i]));
    }
    chaves_ = std::move(chaves);
}

void ListaErros::limpar_chaves()
{
    chaves_.clear();
    chaves_por_linha_.clear();
}

void ListaErros::limpar()
{
    linhas_.clear();
    limpar_chaves();
}

QString ListaErros::texto_linha(int n) const
{
    // The findings of one subtitle come together: they share one line text.
    if (n != linha_memorizada_) {
        texto_linha_memorizado_ = analise::texto_linha(n, total_legendas_txt_);
        linha_memorizada_ = n;
    }
    return texto_linha_memorizado_;
}

QString ListaErros::chave_erro(int n, int posicao) const
{
    // Unlike texto_linha, this is not cached and always rebuilds the key from the total width.
    return analise::chave_erro(n, posicao, total_legendas_txt_);
}

} // namespace analise
