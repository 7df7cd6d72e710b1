/*
 * Loads the word lists of a dictionary folder into one Dicionario and answers whether words and
 * hyphenated compounds are known. Each list has a name made of an optional names prefix, an
 * optional ext or br prefix, a first letter and a two-digit length. carrega_dic lists the folder
 * once and reads each existing file into sorted views over its own lowered text. It then adds rule
 * words that the document holds and loads bigram and trigram phrases. verificar_dicionario_linha
 * walks a subtitle line piece by piece and skips pieces covered by phrases. ficheiro_palavra
 * builds the same names so that gravar_palavra_ficheiro can append a word to its list.
 */
#include "rules/dicionario.h"

#include "rules/excepcao_contexto.h"
#include "rules/numeros_unidades.h"
#include "services/ansi.h"
#include "services/codificacao_texto.h"
#include "services/ficheiros.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "textos/dicionario.h"
#include "textos/regras.h"

#include <QDir>
#include <algorithm>
#include <span>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace regras {

namespace {

using servicos::descodificar_literal;

// Without br the loader runs two passes, general and ext; with br it adds a third pass for the br
// prefix.
constexpr int passes_sem_br = 2;
constexpr int passes_com_br = 3;
// The group size used when the word count is shown, as in "1 234 567".
constexpr qsizetype digitos_grupo = 3;

QString comprimento_dois_digitos(qsizetype n)
{
    // Always padded to at least two digits, so a length of 7 gives "07".
    return u"%1"_s.arg(n, 2, 10, QChar(u'0'));
}

// Small letters a to z and the apostrophe take no names prefix.
bool sem_prefixo_nome(QChar c)
{
    // Any other character, including capitals, accented letters and digits, gets the names prefix
    // in list names.
    return c == u'\'' || (c >= u'a' && c <= u'z');
}

// The word as the lists keep and compare it.
QString chave(QStringView palavra)
{
    // Uses QString::toLower; the list texts are lowered the same way when loaded, so stored words
    // and keys match.
    return palavra.toString().toLower();
}

// The text of a word file. Only a file that may start with a byte-order mark goes through
// descodificar_ansi, which also re-joins every line: the generated files are plain Windows-1252.
QString texto_lista(const QByteArray& dados)
{
    // Only the first byte is checked, so a file that merely starts with one of these bytes also
    // goes through descodificar_ansi.
    const bool talvez_bom =
        !dados.isEmpty() && QByteArrayView("\xEF\xFF\xFE").contains(dados.front());
    return talvez_bom ? servicos::descodificar_ansi(dados).texto : servicos::de_ansi(dados);
}

// Views of the non-empty lines of a text.
std::vector<QStringView> linhas_de(QStringView texto)
{
    std::vector<QStringView> linhas;
    qsizetype inicio = 0;
    // The loop runs up to texto.size() inclusive so the last line is closed even without a final
    // break. A CR LF pair gives one line, because the empty stretch between the two characters is
    // dropped.
    for (qsizetype i = 0; i <= texto.size(); ++i) {
        if (i < texto.size() && texto[i] != u'\r' && texto[i] != u'\n')
            continue;
        if (i > inicio)
            linhas.push_back(texto.sliced(inicio, i - inicio));
        inicio = i + 1;
    }
    return linhas;
}

void ordenar(std::vector<QStringView>& palavras)
{
    // Views are ordered by QStringView's operator<, the same order binary_search uses in
    // existe_no_dicionario.
    if (!std::is_sorted(palavras.begin(), palavras.end())) // generated files come sorted
        std::sort(palavras.begin(), palavras.end());
    // After sorting every duplicate is adjacent, so std::unique removes them all.
    palavras.erase(std::unique(palavras.begin(), palavras.end()), palavras.end());
}

// The words a rule offers: its error text and its suggestion, or the pieces of a suggestion
// with commas (those count as known words but never enter a list).
struct PalavrasRegra {
    QStringList aceites;
    QStringList so_contadas;
};

// Example: error "ola" with suggestion "olá, oi" gives aceites ["ola"] and so_contadas ["olá",
// "oi"]. With suggestion "olá", aceites is ["ola", "olá"]. An empty suggestion adds "", which
// contar skips.
PalavrasRegra palavras_regra(const TlstLegendas& r)
{
    PalavrasRegra p;
    p.aceites.append(r.erro);
    if (r.sugestao.contains(u',')) {
        for (const QString& peca : r.sugestao.split(u',', Qt::SkipEmptyParts))
            p.so_contadas.append(peca.trimmed());
    }
    else {
        p.aceites.append(r.sugestao);
    }
    return p;
}

// Pronouns that drop the final "s" of the verb before them ("ouvimos" + "lo": "ouvimo-lo").
constexpr QStringView pronomes_l[] = {u"lo", u"la", u"los", u"las"};

// Endings of the future and conditional after a pronoun inside the verb ("ajudar-te-ei").
constexpr QStringView terminacoes_mesoclise[] = {u"ei", u"á",   u"ás",    u"emos", u"eis", u"ão",
                                                 u"ia", u"ias", u"íamos", u"íeis", u"iam"};

bool na_lista(QStringView palavra, std::span<const QStringView> lista)
{
    // A linear search, since these lists have only a few entries.
    return std::find(lista.begin(), lista.end(), palavra) != lista.end();
}

} // namespace

QString prefixo_tipo(TipoLista tipo)
{
    const QString nome = descodificar_literal(textos::txt_dic_nome);
    // Names types put the names prefix before ext or br, the same order carrega_dic uses to build
    // names.
    switch (tipo) {
    case TipoLista::geral:
        return {};
    case TipoLista::ext:
        return descodificar_literal(textos::txt_dic_ext);
    case TipoLista::br:
        return descodificar_literal(textos::txt_dic_br);
    case TipoLista::nome:
        return nome;
    case TipoLista::nome_ext:
        return nome + descodificar_literal(textos::txt_dic_ext);
    case TipoLista::nome_br:
        return nome + descodificar_literal(textos::txt_dic_br);
    }
    // Reached only for a value outside the enumerators.
    return {};
}

QString alfabeto_dicionario()
{
    // The apostrophe comes first, so lists are also built for words that start with it.
    return u"'"_s + descodificar_literal(textos::txt_dic_letras_a) +
           descodificar_literal(textos::txt_dic_letras_b);
}

CargaDicionario Dicionario::carrega_dic(const EntradaDicionario& entrada)
{
    const servicos::EscopoDescodificacao textos_da_carga;
    auto d = std::shared_ptr<Dicionario>(new Dicionario());
    d->prefixo_nome_ = descodificar_literal(textos::txt_dic_nome);
    d->prefixo_ext_ = descodificar_literal(textos::txt_dic_ext);
    d->prefixo_br_ = descodificar_literal(textos::txt_dic_br);
    const QString prefixo_ficheiro = descodificar_literal(textos::txt_dic_prefixo);
    const QString extensao = descodificar_literal(textos::txt_extensao_lista);
    const QString alfabeto = alfabeto_dicionario();
    // passes sets how many entries of prefixos_passe are used.
    const int passes = entrada.br ? passes_com_br : passes_sem_br;
    const QString prefixos_passe[passes_com_br] = {{}, d->prefixo_ext_, d->prefixo_br_};

    CargaDicionario carga;
    // One listing of the folder instead of a look for every possible file.
    const QStringList nomes = QDir(entrada.pasta)
                                  .entryList({prefixo_ficheiro + u'*' + extensao},
                                             QDir::Files | QDir::Readable | QDir::Hidden);
    // A set, so each of the many candidate names is checked without touching the disk.
    const QSet<QString> existentes(nomes.begin(), nomes.end());

    d->dic_listas_.reserve(
        static_cast<std::size_t>(passes * alfabeto.size() * comprimento_maximo_palavra));
    bool falhou = false;
    for (int passe = 0; passe < passes; ++passe) {
        for (const QChar c : alfabeto) {
            // Example: letter 'a' in pass 1 uses the ext prefix alone, and 'A' in pass 0 uses the
            // names prefix alone.
            const QString prefixo =
                (sem_prefixo_nome(c) ? QString() : d->prefixo_nome_) + prefixos_passe[passe];
            for (int n = 1; n <= comprimento_maximo_palavra; ++n) {
                const QString nome = prefixo + c + u'-' + comprimento_dois_digitos(n);
                // Every name gets an index and an empty list even when no file exists, so lista()
                // finds every letter, length and pass.
                d->dic_indice_.insert(nome, static_cast<int>(d->dic_listas_.size()));
                d->dic_listas_.emplace_back();
                const QString ficheiro = prefixo_ficheiro + nome + extensao;
                // After the first read failure no more files are read, but names are still
                // registered, so the index stays complete and only the first error is reported.
                if (falhou || !existentes.contains(ficheiro))
                    continue;
                const auto dados = servicos::ler_ficheiro(entrada.pasta + ficheiro);
                if (!dados.ok()) {
                    carga.erro = servicos::Erro{
                        dados.erro().codigo, descodificar_literal(textos::txt_dic_erro_ficheiro) +
                                                 entrada.pasta + ficheiro};
                    falhou = true;
                    continue;
                }
                ListaPalavras& lista = d->dic_listas_.back();
                // The lowered text stays in the list because palavras are views into it.
                lista.texto = texto_lista(*dados).toLower();
                lista.palavras = linhas_de(lista.texto);
                ordenar(lista.palavras);
                // Counted after deduplication, file by file.
                carga.palavras += static_cast<qsizetype>(lista.palavras.size());
            }
        }
    }

    // Rule words count once each; they enter the general list of their letter and length when
    // the document holds them (the look-up of a word reads only its own letter's lists).
    const QStringList pecas = entrada.texto_legenda.split(u' ', Qt::SkipEmptyParts);
    // Document words are split on spaces and compared, as given, with the lowered rule keys.
    const QSet<QString> palavras_documento(pecas.begin(), pecas.end());
    QSet<QString> contadas;
    std::vector<std::pair<int, QString>> aceites;
    const auto contar = [&](const QString& palavra, bool aceitar) {
        // Words that are empty or longer than the longest list length are neither counted nor
        // added.
        if (palavra.isEmpty() || palavra.size() > comprimento_maximo_palavra)
            return;
        const QString k = chave(palavra);
        // Rule words are not added to the lists yet, so a rule word seen earlier in this loop is
        // caught by contadas rather than by the look-up.
        if (contadas.contains(k) || d->existe_no_dicionario(k))
            return;
        contadas.insert(k);
        const QChar letra =
            servicos::minusculas_ascii(servicos::remover_acentos(k.first(1))).front();
        // A word is counted even when it then enters no list. Example: "porto" in the document has
        // letter 'p' and length 5, so it goes to the general list "p-05".
        if (!aceitar || !sem_prefixo_nome(letra) || !palavras_documento.contains(k))
            return;
        // The key has no prefix, so rule words only ever enter the general lists of pass 0.
        const auto indice =
            d->dic_indice_.constFind(letra + u'-' + comprimento_dois_digitos(k.size()));
        if (indice != d->dic_indice_.constEnd())
            aceites.emplace_back(*indice, k);
    };
    for (const TlstLegendas& r : entrada.regras) {
        const PalavrasRegra p = palavras_regra(r);
        for (const QString& w : p.aceites)
            contar(w, true);
        for (const QString& w : p.so_contadas)
            contar(w, false);
    }
    QSet<int> alteradas;
    // Adding words inside contar would leave lists unsorted while later look-ups binary-search
    // them, so words are added here and each list is sorted again once.
    for (auto& [indice, k] : aceites) {
        // palavras_regras_ holds the text that the pushed view points into.
        d->palavras_regras_.push_back(std::move(k));
        d->dic_listas_[static_cast<std::size_t>(indice)].palavras.push_back(
            d->palavras_regras_.back());
        alteradas.insert(indice);
    }
    // Each changed list is sorted and deduplicated once.
    for (const int i : alteradas)
        ordenar(d->dic_listas_[static_cast<std::size_t>(i)].palavras);
    // The total includes rule words that entered no list.
    carga.palavras += contadas.size();

    d->frases_.carregar_bigramas(entrada.pasta);
    d->frases_.carregar_trigramas(entrada.pasta);
    // Example: 1234567 words are shown as "1 234 567" after the result text.
    carga.texto_resultado = descodificar_literal(textos::txt_dic_resultado) +
                            agrupar_digitos(QString::number(carga.palavras), digitos_grupo);
    carga.dicionario = std::move(d);
    return carga;
}

const Dicionario::ListaPalavras* Dicionario::lista(const QString& nome) const
{
    const auto i = dic_indice_.constFind(nome);
    // Returns nullptr for a name the loader never registered, such as a letter outside the
    // alphabet.
    return i == dic_indice_.constEnd() ? nullptr : &dic_listas_[static_cast<std::size_t>(*i)];
}

bool Dicionario::existe_no_dicionario(QStringView palavra) const
{
    if (palavra.isEmpty())
        return false;
    // Accents are removed only from the first character, to pick the list; the key keeps its
    // accents.
    const QString c = servicos::remover_acentos(palavra.first(1));
    const QString maior = servicos::maiusculas_ascii(c);
    const QString menor = servicos::minusculas_ascii(c);
    // The length counts UTF-16 code units, the same count used for the file's two-digit length.
    const QString fim = u'-' + comprimento_dois_digitos(palavra.size());
    const QString nomes[] = {
        prefixo_nome_ + maior + fim,
        prefixo_nome_ + prefixo_ext_ + maior + fim,
        prefixo_nome_ + prefixo_br_ + maior + fim,
        menor + fim,
        prefixo_ext_ + menor + fim,
        prefixo_br_ + menor + fim,
    };
    const QString k = chave(palavra);
    // A small letter tries the general lists first.
    const bool pequena = c != servicos::maiusculas_ascii(menor);
    constexpr int ordem_pequena[] = {3, 4, 5, 0, 1, 2};
    constexpr int ordem_outra[] = {0, 1, 2, 3, 4, 5};
    // Example: "Casa" tries the three names lists under 'C', then the three general lists under
    // 'c'; a missing list is skipped.
    for (const int i : pequena ? ordem_pequena : ordem_outra) {
        const ListaPalavras* l = lista(nomes[i]);
        if (l && std::binary_search(l->palavras.begin(), l->palavras.end(), QStringView(k)))
            return true;
    }
    return false;
}

bool Dicionario::composta_conhecida(QStringView palavra) const
{
    // A word without a hyphen is never a compound here, even when it is known.
    if (!palavra.contains(u'-'))
        return false;
    const QList<QStringView> partes = palavra.split(u'-');
    for (qsizetype i = 0; i < partes.size(); ++i) {
        const QStringView parte = partes.at(i);
        // An empty part, from a double, leading or trailing hyphen, rejects the whole word.
        if (parte.isEmpty())
            return false;
        if (existe_no_dicionario(parte))
            continue;
        const bool antes_de_l = i + 1 < partes.size() && na_lista(partes.at(i + 1), pronomes_l);
        // Example: in "ouvimo-lo" the part "ouvimo" is unknown, the next part is "lo", so
        // "ouvimos" is tried.
        if (antes_de_l && existe_no_dicionario(parte.toString() + u's'))
            continue;
        // Mesoclisis is accepted only on the last of at least three parts: in "ajudar-te-ei", "ei"
        // passes once "ajudar" and "te" have passed.
        const bool fim_mesoclise =
            i >= 2 && i == partes.size() - 1 &&
            na_lista(servicos::minusculas_acentos(parte), terminacoes_mesoclise);
        if (fim_mesoclise)
            continue;
        return false;
    }
    return true;
}

QList<PalavraDesconhecida>
Dicionario::verificar_dicionario_linha(QStringView linha_original, QStringView bruta,
                                       QSet<QString>& palavras_desconhecidas) const
{
    QList<PalavraDesconhecida> desconhecidas;
    // Each doubled apostrophe becomes two blanks, which keeps the line length so positions still
    // line up with bruta.
    const QString linha = linha_original.toString().replace(u"''"_s, u"  "_s);
    const QStringList pecas = linha.split(u' ');
    const QString aceite = descodificar_literal(textos::txt_palavra_aceite);
    const QString unidade_c = descodificar_literal(textos::txt_unidade_c);
    const QString unidade_d = descodificar_literal(textos::txt_unidade_d);

    qsizetype p = 0; // where the piece starts in linha: its 1-based position in the subtitle
    bool saltar_uma = false;
    bool saltar_duas = false;
    QString anterior;
    // p grows by each piece's length plus the one space removed by split, so it stays on each
    // piece's start even across empty pieces.
    for (qsizetype i = 0; i < pecas.size(); p += pecas.at(i).size() + 1, ++i) {
        QString t = pecas.at(i);
        // Skipped pieces do not update anterior.
        if (t.isEmpty() || t == u"ª" || t == u"ºC")
            continue;
        const qsizetype depois = p + t.size() - 1;
        // Takes the character of bruta at the piece's last position; outside bruta it is empty.
        const QStringView seguinte =
            depois >= 0 && depois < bruta.size() ? bruta.sliced(depois, 1) : QStringView();
        qsizetype q = p;
        // q moves past any marks removed from the start, so reports point at the word itself.
        tirar_marcas_inicio(q, t);
        tirar_apostrofo_fim(t);

        // A trigram skips the next two pieces and a bigram the next one. Empty pieces never
        // consume a skip, but pieces emptied by stripping do.
        if (saltar_duas) {
            saltar_duas = false;
            saltar_uma = true;
        }
        else if (saltar_uma) {
            saltar_uma = false;
        }
        else if (!t.isEmpty()) {
            if (frases_.segue_trigrama(t, i, pecas)) {
                saltar_duas = true;
            }
            else if (frases_.segue_bigrama(t, i, pecas)) {
                saltar_uma = true;
            }
            else {
                // The checks run in order, starting with words already reported, so a word is
                // reported once across calls that share the set.
                const bool conhecida =
                    palavras_desconhecidas.contains(servicos::minusculas_acentos(t)) ||
                    numero_misturado_aceite(t) || existe_no_dicionario(t) ||
                    composta_conhecida(t) || (t == u"cm" && numero_com_unidade(anterior)) ||
                    t == aceite || abreviatura_ponto(t, seguinte) ||
                    ((t == u"mm" || t == u"mg" || t == unidade_c || t == unidade_d) &&
                     numero_com_unidade(anterior));
                if (!conhecida) {
                    const QString frase = linha.mid(q, t.size());
                    // excepcao_contexto takes a 1-based position, hence q + 1.
                    if (!excepcao_contexto(frase, linha, q + 1)) {
                        desconhecidas.append({q, t});
                        // Stored in the accent-lowered form that the first check above tests.
                        palavras_desconhecidas.insert(servicos::minusculas_acentos(t));
                    }
                }
            }
        }
        // anterior holds the stripped previous piece even when a phrase skipped it, and
        // numero_com_unidade reads it for the next piece's unit.
        anterior = t;
    }
    return desconhecidas;
}

QString agrupar_digitos(QStringView texto, qsizetype n)
{
    // Example: "1234567" with n 3 has a first group of 7 % 3 = 1 digit, giving "1 234 567";
    // "123456" gives "123 456".
    if (n <= 0 || texto.size() <= n)
        return texto.toString();
    QString r;
    const qsizetype primeiro = texto.size() % n == 0 ? n : texto.size() % n;
    r.append(texto.first(primeiro));
    for (qsizetype i = primeiro; i < texto.size(); i += n) {
        r.append(u' ');
        r.append(texto.sliced(i, n));
    }
    return r;
}

servicos::Resultado<QString> ficheiro_palavra(const QString& pasta, QStringView palavra,
                                              TipoLista tipo)
{
    const bool nome =
        tipo == TipoLista::nome || tipo == TipoLista::nome_ext || tipo == TipoLista::nome_br;
    // The list the look-up reads: names lists under the capital, the others under the small
    // letter.
    QString letra = palavra.isEmpty() ? QString() : servicos::remover_acentos(palavra.first(1));
    letra = nome ? servicos::maiusculas_ascii(letra) : servicos::minusculas_ascii(letra);
    // An empty word, or one whose adjusted first letter is outside the alphabet, gets the open
    // error.
    if (letra.isEmpty() || !alfabeto_dicionario().contains(letra)) {
        return servicos::Erro{codigo(servicos::ErroFicheiro::abrir),
                              descodificar_literal(textos::txt_dic_erro_nome) + palavra.toString()};
    }
    if (palavra.size() > comprimento_maximo_palavra) {
        return servicos::Erro{codigo(servicos::ErroFicheiro::abrir),
                              descodificar_literal(textos::txt_dic_palavra_longa) +
                                  palavra.toString()};
    }
    // The loader has only names lists for digits and capitals, and none for the apostrophe.
    static constexpr std::pair<TipoLista, TipoLista> pares[] = {
        {TipoLista::geral, TipoLista::nome},
        {TipoLista::ext, TipoLista::nome_ext},
        {TipoLista::br, TipoLista::nome_br},
    };
    // The type is swapped when the letter needs the other kind of list. Example: a word starting
    // with a digit asked for geral goes to nome, and a word starting with an apostrophe asked for
    // nome goes to geral.
    if (nome == sem_prefixo_nome(letra.front())) {
        for (const auto& [geral, de_nome] : pares) {
            if (tipo == geral || tipo == de_nome) {
                tipo = nome ? geral : de_nome;
                break;
            }
        }
    }
    return pasta + descodificar_literal(textos::txt_dic_prefixo) + prefixo_tipo(tipo) + letra +
           u'-' + comprimento_dois_digitos(palavra.size()) +
           descodificar_literal(textos::txt_extensao_lista);
}

servicos::Resultado<Gravacao> gravar_palavra_ficheiro(const QString& pasta, QStringView palavra,
                                                      TipoLista tipo)
{
    const auto ficheiro = ficheiro_palavra(pasta, palavra, tipo);
    if (!ficheiro.ok())
        return ficheiro.erro();
    const auto falha = [&](const servicos::Erro& e) {
        return servicos::Erro{e.codigo, descodificar_literal(textos::txt_dic_erro_gravar) +
                                            *ficheiro + u"\n"_s + e.mensagem};
    };
    servicos::TextoLido lido;
    // A missing file starts from empty text in TextoLido's default encoding.
    if (servicos::tamanho_ficheiro(*ficheiro) >= 0) {
        const auto dados = servicos::ler_ficheiro(*ficheiro);
        if (!dados.ok())
            return falha(dados.erro());
        lido = servicos::descodificar_ansi(*dados);
    }
    QStringList linhas = servicos::dividir_linhas(lido.texto);
    const QString k = chave(palavra);
    // Both sides are lowered with chave, so "casa" is already there when "Casa" is.
    if (std::any_of(linhas.begin(), linhas.end(), [&](const QString& l) { return chave(l) == k; }))
        return Gravacao::ja_existia;
    linhas.append(palavra.toString());
    // Written back in the encoding it was read in.
    const auto gravado = servicos::guardar_texto_codificado(
        *ficheiro, servicos::texto_das_linhas(linhas), lido.codificacao);
    if (!gravado.ok())
        return falha(gravado.erro());
    return Gravacao::gravada;
}

} // namespace regras
