/*
 * Decides whether a word flagged by a rule is excused by the words around it. Two static tables
 * map a head word to phrases that may stand before it or after it, all stored enciphered. An index
 * of deciphered head words, built once per decoding scope, points each head word at its first
 * entry in each table. excepcao_contexto looks the word up, folds that entry's phrases, normalises
 * the subtitle line, and for each distinct phrase length cuts that many words before or after the
 * word and compares them with the phrases. The word-cutting helpers are exported for other rules.
 */
#include "rules/excepcao_contexto.h"

#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "services/normalizacao.h"
#include "textos/proclise.h"
#include "textos/regras.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace regras {

namespace {

// Pairs one head word with the phrases that excuse it; each entry holds its own copy of its phrase
// list.
struct EntradaContexto {
    const char16_t* cabeca;              ///< enciphered head word
    std::vector<const char16_t*> frases; ///< enciphered phrases, in order
};

// A pronoun before its verb ("me diga") is European too after negation, relatives, conjunctions
// and some adverbs ("Não me diga"); "toda a gente" is everybody, not the colloquial "we" of
// "a gente vai"; a pronoun alone, in the deep pass, the same way; "nós" after a preposition ("cada
// um de nós tem") is no subject; "porem" after "melhor" or a preposition is the verb pôr; "celular"
// of biology; a holiday's date keeps the month's capital ("25 de Abril"); "ha" of laughter.
const std::vector<EntradaContexto>& tabela_anterior()
{
    // Function-local statics are built on the first call and live for the program's lifetime.
    static const std::vector<const char16_t*> proclise(
        {textos::txt_ctx_f_nao,     textos::txt_ctx_f_nunca,
         textos::txt_ctx_f_jamais,  textos::txt_ctx_f_nem,
         textos::txt_ctx_f_ninguem, textos::txt_ctx_f_nada,
         textos::txt_ctx_f_tudo,    textos::txt_ctx_f_que,
         textos::txt_ctx_f_quem,    textos::txt_ctx_f_quando,
         textos::txt_ctx_f_se,      textos::txt_ctx_f_como,
         textos::txt_ctx_f_onde,    textos::txt_ctx_f_porque,
         textos::txt_ctx_f_tambem,  textos::txt_ctx_f_ja,
         textos::txt_ctx_f_ainda,   textos::txt_ctx_f_so,
         textos::txt_ctx_f_sempre,  textos::txt_ctx_f_talvez,
         textos::txt_ctx_f_bem,     textos::txt_ctx_f_mal,
         textos::txt_ctx_f_alguem,  textos::txt_ctx_f_ca,
         textos::txt_ctx_f_la,      textos::txt_ctx_f_assim,
         textos::txt_ctx_f_todos,   textos::txt_ctx_f_enquanto,
         textos::txt_ctx_f_embora,  textos::txt_ctx_f_caso,
         textos::txt_ctx_f_nenhum,  textos::txt_ctx_f_nenhuma,
         textos::txt_ctx_f_qual,    textos::txt_ctx_f_quais,
         textos::txt_ctx_f_quanto,  textos::txt_ctx_f_quantos,
         textos::txt_ctx_f_aonde,   textos::txt_ctx_f_porque_acento,
         textos::txt_ctx_f_aqui,    textos::txt_ctx_f_ali,
         textos::txt_ctx_f_mesmo,   textos::txt_ctx_f_apenas,
         textos::txt_ctx_f_quase,   textos::txt_ctx_f_logo,
         textos::txt_ctx_f_tanto,   textos::txt_ctx_f_algo,
         textos::txt_ctx_f_ambos,   textos::txt_ctx_f_todas,
         textos::txt_ctx_f_oxala,   textos::txt_ctx_f_acaso,
         textos::txt_ctx_f_decerto, textos::txt_ctx_f_pois});
    // A pronoun alone, before an infinitive, also stands after these ("para te ver").
    static const std::vector<const char16_t*> proclise_pronome = [] {
        // Starts from the proclisis list and adds five prepositions. Only the single-pronoun heads
        // use this longer list; multi-word heads such as "me diga" use the shorter one.
        std::vector<const char16_t*> lista = proclise;
        lista.insert(lista.end(),
                     {textos::txt_ctx_f_de, textos::txt_ctx_f_para, textos::txt_ctx_f_por,
                      textos::txt_ctx_f_sem, textos::txt_ctx_f_ate});
        return lista;
    }();
    static const std::vector<const char16_t*> preposicoes(
        {textos::txt_ctx_f_de, textos::txt_ctx_f_a, textos::txt_ctx_f_para, textos::txt_ctx_f_por,
         textos::txt_ctx_f_entre, textos::txt_ctx_f_sem, textos::txt_ctx_f_sobre,
         textos::txt_ctx_f_contra, textos::txt_ctx_f_perante, textos::txt_ctx_f_ate});
    // A head word may appear in both tables (the "ha" entry does). Within one table, only the
    // first entry for a given deciphered head is reachable through the index.
    static const std::vector<EntradaContexto> tabela{
        {textos::txt_ctx_c_me, proclise_pronome},
        {textos::txt_ctx_c_te, proclise_pronome},
        {textos::txt_ctx_c_se, proclise_pronome},
        {textos::txt_ctx_c_lhe, proclise_pronome},
        {textos::txt_ctx_c_lhes, proclise_pronome},
        {textos::txt_ctx_c_nos, proclise_pronome},
        {textos::txt_ctx_c_vos, proclise_pronome},
        {textos::txt_ctx_c_te_amo, proclise},
        {textos::txt_ctx_c_se_cuida, proclise},
        {textos::txt_ctx_c_me_liga, proclise},
        {textos::txt_ctx_c_me_diga, proclise},
        {textos::txt_ctx_c_me_diz, proclise},
        {textos::txt_ctx_c_me_da, proclise},
        {textos::txt_ctx_c_me_deixa, proclise},
        {textos::txt_ctx_c_me_ajuda, proclise},
        {textos::txt_ctx_c_me_desculpe, proclise},
        {textos::txt_ctx_c_me_perdoa, proclise},
        {textos::txt_ctx_c_me_escuta, proclise},
        {textos::txt_ctx_c_me_solta, proclise},
        {textos::txt_ctx_c_me_espera, proclise},
        {textos::txt_ctx_c_me_fala, proclise},
        {textos::txt_ctx_c_te_vejo, proclise},
        {textos::txt_ctx_c_se_acalma, proclise},
        {textos::txt_ctx_c_se_liga, proclise},
        {textos::txt_ctx_c_a_gente_vai, {textos::txt_ctx_f_toda}},
        {textos::txt_ctx_c_a_gente_tem, {textos::txt_ctx_f_toda}},
        {textos::txt_ctx_c_a_gente_pode, {textos::txt_ctx_f_toda}},
        {textos::txt_ctx_c_a_gente_precisa, {textos::txt_ctx_f_toda}},
        {textos::txt_ctx_c_a_gente_sabe, {textos::txt_ctx_f_toda}},
        {textos::txt_ctx_c_a_gente_quer, {textos::txt_ctx_f_toda}},
        {textos::txt_ctx_c_a_gente_esta, {textos::txt_ctx_f_toda}},
        {textos::txt_ctx_c_a_gente_estava, {textos::txt_ctx_f_toda}},
        {textos::txt_ctx_c_a_gente_era, {textos::txt_ctx_f_toda}},
        {textos::txt_ctx_c_a_gente_foi, {textos::txt_ctx_f_toda}},
        {textos::txt_ctx_c_a_gente_fez, {textos::txt_ctx_f_toda}},
        {textos::txt_ctx_c_a_gente_faz, {textos::txt_ctx_f_toda}},
        {textos::txt_ctx_c_a_gente_tinha, {textos::txt_ctx_f_toda}},
        {textos::txt_ctx_c_a_gente_ia, {textos::txt_ctx_f_toda}},
        {textos::txt_ctx_c_a_gente_podia, {textos::txt_ctx_f_toda}},
        {textos::txt_ctx_c_a_gente_devia, {textos::txt_ctx_f_toda}},
        {textos::txt_ctx_c_a_gente_deve, {textos::txt_ctx_f_toda}},
        {textos::txt_ctx_c_a_gente_viu, {textos::txt_ctx_f_toda}},
        {textos::txt_ctx_c_a_gente_consegue, {textos::txt_ctx_f_toda}},
        {textos::txt_ctx_c_a_gente_conseguiu, {textos::txt_ctx_f_toda}},
        {textos::txt_ctx_c_a_gente_acha, {textos::txt_ctx_f_toda}},
        {textos::txt_ctx_c_a_gente_fica, {textos::txt_ctx_f_toda}},
        {textos::txt_ctx_c_a_gente_ficou, {textos::txt_ctx_f_toda}},
        {textos::txt_ctx_c_a_gente_chegou, {textos::txt_ctx_f_toda}},
        {textos::txt_ctx_c_a_gente_e, {textos::txt_ctx_f_toda}},
        {textos::txt_ctx_c_a_gente_se_ve, {textos::txt_ctx_f_toda}},
        {textos::txt_ctx_c_nos_vai, preposicoes},
        {textos::txt_ctx_c_nos_foi, preposicoes},
        {textos::txt_ctx_c_nos_tem, preposicoes},
        {textos::txt_ctx_c_nos_esta, preposicoes},
        {textos::txt_ctx_c_porem,
         {textos::txt_ctx_f_melhor, textos::txt_ctx_f_para, textos::txt_ctx_f_de,
          textos::txt_ctx_f_a, textos::txt_ctx_f_sem, textos::txt_ctx_f_ate, textos::txt_ctx_f_ao}},
        {textos::txt_ctx_c_celular,
         {textos::txt_ctx_f_biologia, textos::txt_ctx_f_membrana, textos::txt_ctx_f_divisao,
          textos::txt_ctx_f_morte, textos::txt_ctx_f_parede, textos::txt_ctx_f_respiracao,
          textos::txt_ctx_f_terapia, textos::txt_ctx_f_tecido, textos::txt_ctx_f_estrutura,
          textos::txt_ctx_f_nivel, textos::txt_ctx_f_regeneracao, textos::txt_ctx_f_crescimento,
          textos::txt_ctx_f_carro, textos::txt_ctx_f_prisao}},
        {textos::txt_ctx_c_ha, {textos::txt_ctx_f_riso}},
        {textos::txt_ctx_c_de_abril, {textos::txt_ctx_f_dia_25}},
        {textos::txt_ctx_c_de_maio,
         {textos::txt_ctx_f_dia_1, textos::txt_ctx_f_ordinal, textos::txt_ctx_f_primeiro}},
        {textos::txt_ctx_c_de_junho, {textos::txt_ctx_f_dia_10}},
        {textos::txt_ctx_c_de_outubro, {textos::txt_ctx_f_dia_5}},
        {textos::txt_ctx_c_de_dezembro, {textos::txt_ctx_f_dia_1, textos::txt_ctx_f_ordinal}},
        {textos::txt_ctx_c_celulares,
         {textos::txt_ctx_f_membranas, textos::txt_ctx_f_paredes, textos::txt_ctx_f_estruturas,
          textos::txt_ctx_f_funcoes, textos::txt_ctx_f_processos, textos::txt_ctx_f_danos,
          textos::txt_ctx_f_tecidos, textos::txt_ctx_f_carros}},
    };
    // Returned by reference to a static, so the pointers the index keeps into this vector stay
    // valid.
    return tabela;
}

const std::vector<EntradaContexto>& tabela_seguinte()
{
    static const std::vector<EntradaContexto> tabela{
        {textos::txt_ctx_c_pro, {textos::txt_ctx_f_bono, textos::txt_ctx_f_forma}},
        {textos::txt_ctx_c_deja, {textos::txt_ctx_f_vu}},
        {textos::txt_ctx_c_ha, {textos::txt_ctx_f_riso}},
    };
    return tabela;
}

// A head word's first entry in each table (nullptr: none there).
struct EntradasCabeca {
    const EntradaContexto* anterior = nullptr;
    const EntradaContexto* seguinte = nullptr;
};

using IndiceCabecas = std::unordered_map<QString, EntradasCabeca, servicos::HashTexto>;

// Only its address is used, as the cache key passed to derivado_no_escopo; dobradas uses entry
// addresses as its keys instead.
constexpr char chave_indice = 0; // names the index kept in a decoding scope

// Every head word of both tables, deciphered once per decoding scope.
std::shared_ptr<const IndiceCabecas> indice_cabecas()
{
    // operator[] inserts an EntradasCabeca with both pointers null, so the null checks keep the
    // first entry per head in each table.
    return servicos::derivado_no_escopo<IndiceCabecas>(&chave_indice, [] {
        IndiceCabecas indice;
        for (const EntradaContexto& entrada : tabela_anterior()) {
            EntradasCabeca& cabeca = indice[servicos::descodificar_literal(entrada.cabeca)];
            if (cabeca.anterior == nullptr)
                cabeca.anterior = &entrada;
        }
        for (const EntradaContexto& entrada : tabela_seguinte()) {
            EntradasCabeca& cabeca = indice[servicos::descodificar_literal(entrada.cabeca)];
            if (cabeca.seguinte == nullptr)
                cabeca.seguinte = &entrada;
        }
        return indice;
    });
}

// The phrases of an entry, deciphered; none without one.
QStringList frases_de(const EntradaContexto* entrada)
{
    // Deciphers on every call without caching; the exported contexto_anterior and
    // contexto_seguinte go through here.
    QStringList frases;
    if (entrada != nullptr) {
        for (const char16_t* frase : entrada->frases)
            frases.append(servicos::descodificar_literal(frase));
    }
    return frases;
}

// The head word's entries; both nullptr when it heads none.
EntradasCabeca entradas_de(const QString& palavra)
{
    const auto indice = indice_cabecas();
    const auto encontrada = indice->find(palavra);
    // Returns a copy of two pointers into the static tables, so the result stays usable after the
    // shared index is released.
    return encontrada == indice->end() ? EntradasCabeca{} : encontrada->second;
}

// Every character up to the space goes at both ends, control characters included.
QString aparar(QStringView texto)
{
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    // Trims from both ends every character whose code is at most the space, including tab, newline
    // and NUL; for example "\t a b \n" becomes "a b".
    while (inicio < fim && texto[inicio] <= u' ')
        ++inicio;
    while (fim > inicio && texto[fim - 1] <= u' ')
        --fim;
    return texto.sliced(inicio, fim - inicio).toString();
}

// An entry's phrases through minusculas_acentos, folded once per decoding scope; none without
// an entry.
std::shared_ptr<const QStringList> dobradas(const EntradaContexto* entrada)
{
    // A head with no entry in this table gets a fresh empty list, which is not cached.
    if (entrada == nullptr)
        return std::make_shared<const QStringList>();
    // The cache key is the entry's address, so each entry's phrases are deciphered and folded at
    // most once per scope.
    return servicos::derivado_no_escopo<QStringList>(entrada, [entrada] {
        QStringList resultado;
        for (const QString& frase : frases_de(entrada))
            resultado.append(servicos::minusculas_acentos(frase));
        return resultado;
    });
}

bool contexto_na_lista(const QString& contexto, const QStringList& frases_dobradas)
{
    // An empty context, which the word cutters return when the text holds too few words, never
    // matches.
    return !contexto.isEmpty() &&
           servicos::esta_na_lista(frases_dobradas, servicos::minusculas_acentos(contexto));
}

// True when the `n` words of context, for some phrase's word count n, form one of the phrases.
// The context depends on the count alone, so each count is tried once.
bool algum_contexto(const QStringList& frases_dobradas,
                    const std::function<QString(qsizetype n)>& contexto)
{
    QList<qsizetype> tentadas;
    for (const QString& frase : frases_dobradas) {
        // For example, phrases "não", "nunca" and "toda a" give counts 1, 1 and 2, so the context
        // is cut only twice.
        const qsizetype n = numero_palavras(frase);
        if (tentadas.contains(n))
            continue;
        tentadas.append(n);
        // The context is built only when a count is first seen, and the lookup searches the whole
        // phrase list, not just phrases of length n.
        if (contexto_na_lista(contexto(n), frases_dobradas))
            return true;
    }
    return false;
}

} // namespace

QStringList contexto_anterior(QStringView palavra)
{
    return frases_de(entradas_de(palavra.toString()).anterior);
}

QStringList contexto_seguinte(QStringView palavra)
{
    return frases_de(entradas_de(palavra.toString()).seguinte);
}

QString limpar_aspas_virgulas(QStringView texto)
{
    QString limpo = texto.toString();
    for (QChar& ch : limpo) {
        if (ch == u'"' || ch == u'\'' || ch == u',')
            ch = u' ';
    }
    return aparar(limpo);
}

QString tirar_pontuacao_final(QStringView texto)
{
    const QString finais = servicos::descodificar_literal(textos::txt_pontuacao_final);
    qsizetype fim = texto.size();
    while (fim > 0 && finais.contains(texto[fim - 1]))
        --fim;
    return texto.first(fim).toString();
}

qsizetype numero_palavras(QStringView frase)
{
    // Counts spaces only, so it assumes single spaces: an empty phrase counts as one word, and a
    // double space counts one extra.
    return frase.count(u' ') + 1;
}

QString palavras_anteriores(QStringView texto, qsizetype posicao, qsizetype n)
{
    // With a 1-based posicao, posicao - 1 is the number of characters before the word, clamped
    // into the text. For example, in "não me diga" the word "me" has posicao 5, so antes is 4, the
    // prefix "não " cleans to "não", and n = 1 gives "não".
    const qsizetype antes = std::clamp<qsizetype>(posicao - 1, 0, texto.size());
    const QStringList pecas =
        servicos::separar_texto(limpar_aspas_virgulas(texto.first(antes)), u" ");
    if (n < 1 || pecas.size() < n)
        return {};
    QString resultado;
    // Walks back from the last piece, prepending each one; aparar drops the space left trailing on
    // the first step.
    for (qsizetype i = pecas.size() - 1; i >= pecas.size() - n; --i)
        resultado = aparar(QString(pecas[i] + u' ' + resultado));
    return resultado;
}

QString palavras_seguintes(QStringView texto, qsizetype posicao, qsizetype n)
{
    // Called with the position just past the word. For example, in "pro forma" the word "pro" at 1
    // gives 4, so inicio is 3 and the slice " forma" trims to "forma".
    const qsizetype inicio = std::clamp<qsizetype>(posicao - 1, 0, texto.size());
    const QStringList pecas = servicos::separar_texto(aparar(texto.sliced(inicio)), u" ");
    if (n < 1 || pecas.size() < n)
        return {};
    QString resultado;
    for (qsizetype i = 0; i < n; ++i)
        resultado = aparar(QString(resultado + u' ' + pecas[i]));
    // Final punctuation is stripped after joining, so "forma." still matches "forma". Unlike
    // palavras_anteriores, quotes and commas are not turned into spaces here.
    return tirar_pontuacao_final(resultado);
}

bool excepcao_contexto(QStringView palavra, QStringView linha, qsizetype posicao)
{
    // The ASCII-lowercased word is the index key.
    const EntradasCabeca entradas = entradas_de(servicos::minusculas_ascii(palavra));
    if (entradas.anterior == nullptr && entradas.seguinte == nullptr)
        return false; // most words head no entry
    // Folding keeps the spaces, so the folded phrases give the word counts too.
    const auto anteriores = dobradas(entradas.anterior);
    const auto seguintes = dobradas(entradas.seguinte);

    QString texto = linha.toString();
    // The replacement is one character for one, so it keeps the text's length; context can then
    // run across the subtitle's line break.
    texto.replace(u'|', u' ');
    texto =
        servicos::limpar_pontuacao(servicos::minusculas_locale(texto), servicos::Pontuacao::limpar);

    // Phrases before the word are tried first; the following phrases are checked only when none of
    // those match.
    if (algum_contexto(*anteriores,
                       [&](qsizetype n) { return palavras_anteriores(texto, posicao, n); }))
        return true;
    const qsizetype depois = posicao + palavra.size();
    return algum_contexto(*seguintes,
                          [&](qsizetype n) { return palavras_seguintes(texto, depois, n); });
}

bool palavra_isenta(QStringView palavra)
{
    // The exempt word is deciphered on each call and compared exactly.
    return palavra == servicos::descodificar_literal(textos::txt_palavra_isenta);
}

} // namespace regras
