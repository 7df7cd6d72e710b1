#include "services/funcoes_texto.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cstdint>
#include <string_view>

using namespace Qt::Literals::StringLiterals;

namespace servicos {

namespace {

constexpr QStringView alfabeto = u"abcdefghijklmnopqrstuvwxyz";
constexpr QStringView alfabeto_dois_pontos = u"abcdefghijklmnopqrstuvwxyz:";
constexpr QStringView letras_minusculas = u"abcdefghijklmnopqrstuvwxyzáàçôóòéè";
constexpr std::u16string_view delimitadores_palavra = u" !\"',.:;<>?|";
constexpr QStringView alfabeto_aleatorio = u"0123456789abcdefghijklmnopqrstuvwxyz";
constexpr int tamanho_texto_aleatorio = 8;

// Capitals lowered by minusculas_acentos, in the order of the fold table.
constexpr QStringView maiusculas_acentuadas = u"ÁÀÃÄÂÊÉÈËÍÌÏÓÒÖÕÔÚÙÜÑÇ";
constexpr QStringView minusculas_acentuadas = u"áàãäâêéèëíìïóòöõôúùüñç";

// Letters folded by remover_acentos and their plain forms.
constexpr QStringView com_acento = u"ÁÀÃÄÂÅáàãäâåÊÉÈËêéèëÍÌÏíìïÓÒÖÕóòöõÚÙÜÛúùüûÇç";
constexpr QStringView sem_acento = u"AAAAAAaaaaaaEEEEeeeeIIIiiiOOOOooooUUUUuuuuCc";

struct CodigoPercentagem {
    char16_t caracter;
    QStringView codigo;
};

constexpr CodigoPercentagem codigos_reservados[] = {
    {u' ', u"%20"}, {u'!', u"%21"}, {u'*', u"%2A"}, {u'\'', u"%27"}, {u'(', u"%28"}, {u')', u"%29"},
    {u';', u"%3B"}, {u':', u"%3A"}, {u'@', u"%40"}, {u'&', u"%26"},  {u'=', u"%3D"}, {u'+', u"%2B"},
    {u'$', u"%24"}, {u',', u"%2C"}, {u'/', u"%2F"}, {u'?', u"%3F"},  {u'%', u"%25"}, {u'#', u"%23"},
    {u'[', u"%5B"}, {u']', u"%5D"}, {u'.', u"%2E"},
};

constexpr bool sem_ascii(QStringView tabela)
{
    for (qsizetype i = 0; i < tabela.size(); ++i) {
        if (tabela[i].unicode() < 0x80) {
            return false;
        }
    }
    return true;
}

// trocar_caracteres passes ASCII units over: its tables must hold none.
static_assert(sem_ascii(maiusculas_acentuadas) && sem_ascii(com_acento));

// Maps each unit through a table of single characters; units not in `de` stay. The tables hold
// accented letters only, so ASCII units are passed over without a search.
QString trocar_caracteres(QString texto, QStringView de, QStringView para)
{
    for (QChar& c : texto) {
        if (c.unicode() < 0x80) {
            continue;
        }
        const qsizetype i = de.indexOf(c);
        if (i >= 0) {
            c = para[i];
        }
    }
    return texto;
}

bool e_delimitador(QChar c)
{
    return delimitadores_palavra.find(c.unicode()) != std::u16string_view::npos;
}

QChar minuscula_ascii(QChar c)
{
    return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + (u'a' - u'A')) : c;
}

// letras.contains(minusculas_ascii(texto)) without the lowered copy: letters that are all
// distinct can hold the text only where they hold its first unit.
bool trecho_do_alfabeto(QStringView texto, QStringView letras)
{
    if (texto.isEmpty()) {
        return true;
    }
    const qsizetype inicio = letras.indexOf(minuscula_ascii(texto.front()));
    if (inicio < 0 || inicio + texto.size() > letras.size()) {
        return false;
    }
    for (qsizetype k = 1; k < texto.size(); ++k) {
        if (minuscula_ascii(texto[k]) != letras[inicio + k]) {
            return false;
        }
    }
    return true;
}

} // namespace

QString minusculas_ascii(QStringView texto)
{
    QString r = texto.toString();
    for (QChar& c : r) {
        c = minuscula_ascii(c);
    }
    return r;
}

QString maiusculas_ascii(QStringView texto)
{
    QString r = texto.toString();
    for (QChar& c : r) {
        if (c >= u'a' && c <= u'z') {
            c = QChar(c.unicode() - (u'a' - u'A'));
        }
    }
    return r;
}

QString minusculas_locale(QStringView texto)
{
    QString r = texto.toString();
    for (QChar& c : r) {
        c = minuscula_locale(c);
    }
    return r;
}

QString maiusculas_locale(QStringView texto)
{
    QString r = texto.toString();
    for (QChar& c : r) {
        c = maiuscula_locale(c);
    }
    return r;
}

bool e_maiusculas(QStringView texto)
{
    return std::none_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'a' && c <= u'z'; });
}

QString minusculas_acentos(QStringView texto)
{
    return trocar_caracteres(minusculas_ascii(texto), maiusculas_acentuadas, minusculas_acentuadas);
}

bool minusculas_acentos_muda(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c.unicode() >= 0x80 && maiusculas_acentuadas.contains(c));
}

QString remover_acentos(QStringView texto)
{
    return trocar_caracteres(texto.toString(), com_acento, sem_acento);
}

qsizetype contar_minusculas(QStringView texto)
{
    return std::count_if(texto.begin(), texto.end(),
                         [](QChar c) { return letras_minusculas.contains(c); });
}

qsizetype contar_maiusculas(QStringView texto)
{
    return std::count_if(texto.begin(), texto.end(),
                         [](QChar c) { return c >= u'A' && c <= u'Z'; });
}

bool e_letra(QStringView texto)
{
    return !texto.isEmpty() && trecho_do_alfabeto(texto, alfabeto);
}

bool e_letra_ou_dois_pontos(QStringView texto)
{
    return !texto.isEmpty() && trecho_do_alfabeto(texto, alfabeto_dois_pontos);
}

bool so_digitos(QStringView texto)
{
    return std::all_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool e_numero(QStringView texto)
{
    return std::all_of(texto.begin(), texto.end(),
                       [](QChar c) { return (c >= u'0' && c <= u'9') || c == u',' || c == u'.'; });
}

QString substituir_exacto(QStringView texto, QStringView de, QStringView para)
{
    if (de.isEmpty()) {
        return texto.toString();
    }
    QString r;
    r.reserve(texto.size());
    qsizetype inicio = 0;
    for (qsizetype i = texto.indexOf(de); i >= 0; i = texto.indexOf(de, inicio)) {
        r += texto.mid(inicio, i - inicio);
        r += para;
        inicio = i + de.size();
    }
    r += texto.mid(inicio);
    return r;
}

QString remover_tags(QStringView texto)
{
    return remover_entre_marcas(texto, u"<", u">", ModoMarcas::remover);
}

QString codificar_reservados(QStringView texto)
{
    QString r;
    r.reserve(texto.size());
    for (const QChar c : texto) {
        const auto* fim = std::end(codigos_reservados);
        const auto* it = std::find_if(std::begin(codigos_reservados), fim,
                                      [c](const CodigoPercentagem& p) { return p.caracter == c; });
        if (it != fim) {
            r += it->codigo;
        }
        else {
            r += c;
        }
    }
    return r;
}

PalavraNaPosicao palavra_na_posicao(QStringView texto, qsizetype posicao)
{
    if (posicao < 1 || posicao > texto.size()) {
        return {QString(), posicao};
    }
    // Read as " " + texto + " " (0-based there, so texto's 1-based k is index k), without the
    // copy.
    const qsizetype fim = texto.size() + 1;
    const auto em = [&](qsizetype k) { return k >= 1 && k < fim ? texto[k - 1] : QChar(u' '); };
    qsizetype esquerda = posicao;
    while (!e_delimitador(em(esquerda))) {
        --esquerda;
    }
    qsizetype inicio = esquerda + 1;
    if (inicio <= fim && em(inicio) == u'-') {
        ++inicio;
    }
    qsizetype direita = posicao + 1;
    while (direita <= fim && !e_delimitador(em(direita))) {
        ++direita;
    }
    const qsizetype tamanho = std::max<qsizetype>(0, direita - inicio);
    return {tamanho > 0 ? texto.sliced(inicio - 1, tamanho).toString() : QString(), inicio};
}

qsizetype posicao_com_pausa(QStringView sub, QStringView texto, qsizetype inicio)
{
    if (sub.isEmpty() || inicio < 1 || inicio > texto.size()) {
        return 0;
    }
    // The quick search of the first unit passes over most texts at once; no occurrence starts
    // before it. From there a plain scan: the texts are subtitles, and Qt's own search of a
    // short text is a scan with more work per unit.
    const qsizetype primeiro = texto.indexOf(sub.front(), inicio - 1);
    if (primeiro < 0) {
        return 0;
    }
    const QChar inicial = sub.front();
    const QStringView resto = sub.sliced(1);
    for (qsizetype i = primeiro; i + sub.size() <= texto.size(); ++i) {
        if (texto[i] == inicial && std::equal(resto.begin(), resto.end(), texto.begin() + i + 1)) {
            return i + 1;
        }
    }
    return 0;
}

QString texto_aleatorio()
{
    QString r(tamanho_texto_aleatorio, Qt::Uninitialized);
    for (QChar& c : r) {
        c = alfabeto_aleatorio[QRandomGenerator::global()->bounded(
            static_cast<int>(alfabeto_aleatorio.size()))];
    }
    return r;
}

QStringList dividir_linhas(QStringView texto)
{
    QStringList linhas;
    percorrer_linhas(texto, [&linhas](QStringView linha) { linhas.append(linha.toString()); });
    return linhas;
}

QString texto_das_linhas(const QStringList& linhas)
{
    return juntar_lista(linhas, u"\r\n");
}

bool texto_para_bool(QStringView texto)
{
    return texto == u"sim";
}

QString bool_para_texto(bool valor)
{
    return valor ? u"sim"_s : u"não"_s;
}

QString substituir(QStringView texto, QStringView de, QStringView para)
{
    if (de.isEmpty()) {
        return texto.toString();
    }
    // Punctuation and other caseless texts match only themselves: the plain replace is the same
    // and spares the upper-cased copy on the analysis's hot path.
    const bool sem_caixa = std::all_of(
        de.begin(), de.end(), [](QChar c) { return c.toUpper() == c && c.toLower() == c; });
    if (sem_caixa) {
        return substituir_exacto(texto, de, para);
    }
    // Per-unit upper case keeps the length, so indexes found in the copies hold in `texto`.
    const QString texto_maior = maiusculas_locale(texto);
    const QString de_maior = maiusculas_locale(de);
    QString r;
    r.reserve(texto.size());
    qsizetype inicio = 0;
    for (qsizetype i = texto_maior.indexOf(de_maior); i >= 0;
         i = texto_maior.indexOf(de_maior, inicio)) {
        r += texto.mid(inicio, i - inicio);
        r += para;
        inicio = i + de.size();
    }
    r += texto.mid(inicio);
    return r;
}

bool pode_ocorrer(QStringView texto, QStringView de)
{
    if (de.isEmpty() || de.size() > texto.size()) {
        return false;
    }
    // substituir compares per-unit upper case: an occurrence is a run of units whose upper cases
    // are those of `de`. Looked for in place, with no upper-cased copy.
    const auto ocorre_em = [&](qsizetype i) {
        for (qsizetype k = 1; k < de.size(); ++k) {
            if (maiuscula_locale(texto[i + k]) != maiuscula_locale(de[k])) {
                return false;
            }
        }
        return true;
    };
    const qsizetype ultimo = texto.size() - de.size();
    const QChar primeiro = de.front();
    if (primeiro.toUpper() == primeiro && primeiro.toLower() == primeiro) {
        // A first unit without case matches only itself: the fast search finds the candidates.
        for (qsizetype i = texto.indexOf(primeiro); i >= 0 && i <= ultimo;
             i = texto.indexOf(primeiro, i + 1)) {
            if (ocorre_em(i)) {
                return true;
            }
        }
        return false;
    }
    const QChar maior = maiuscula_locale(primeiro);
    for (qsizetype i = 0; i <= ultimo; ++i) {
        if (maiuscula_locale(texto[i]) == maior && ocorre_em(i)) {
            return true;
        }
    }
    return false;
}

QStringList separar_texto(QStringView texto, QStringView separador)
{
    if (separador.isEmpty()) {
        return {texto.toString()};
    }
    QStringList lista;
    qsizetype inicio = 0;
    for (;;) {
        const qsizetype i = texto.indexOf(separador, inicio);
        if (i < 0) {
            lista.append(texto.mid(inicio).toString());
            return lista;
        }
        lista.append(texto.mid(inicio, i - inicio).toString());
        inicio = i + separador.size();
    }
}

QString remover_entre_marcas(QStringView texto, QStringView abre, QStringView fecha,
                             ModoMarcas modo)
{
    QString r = texto.toString();
    if (abre.isEmpty() || fecha.isEmpty()) {
        return r;
    }
    qsizetype desde = 0;
    for (;;) {
        const qsizetype i = r.indexOf(abre, desde);
        if (i < 0) {
            return r;
        }
        const qsizetype j = r.indexOf(fecha, i);
        if (j < 0) {
            return r;
        }
        const qsizetype tamanho = j + fecha.size() - i;
        if (modo == ModoMarcas::espacos) {
            std::fill(r.begin() + i, r.begin() + i + tamanho, QChar(u' '));
            desde = i + tamanho;
        }
        else {
            // The removal may join a new opening marker across the cut.
            r.remove(i, tamanho);
            desde = std::max<qsizetype>(0, i - abre.size() + 1);
        }
    }
}

QString repetir_texto(qsizetype n, QStringView texto)
{
    return n <= 0 ? QString() : texto.toString().repeated(n);
}

QString nova_linha()
{
    return u"\r\n"_s;
}

bool e_digito(QStringView texto)
{
    return !texto.isEmpty() && QStringView(u"0123456789").contains(texto);
}

qsizetype ultima_posicao(QStringView sub, QStringView texto)
{
    if (sub.isEmpty()) {
        return 0;
    }
    qsizetype ultima = -1;
    for (qsizetype i = texto.indexOf(sub); i >= 0; i = texto.indexOf(sub, i + sub.size())) {
        ultima = i;
    }
    return ultima + 1;
}

void forcar_erro()
{
    throw CargaAbandonada();
}

std::size_t HashTexto::operator()(QStringView texto) const noexcept
{
    constexpr std::uint64_t base = 14695981039346656037ULL;
    constexpr std::uint64_t primo = 1099511628211ULL;
    std::uint64_t h = base;
    for (const QChar c : texto) {
        h = (h ^ c.unicode()) * primo;
    }
    return static_cast<std::size_t>(h);
}

} // namespace servicos
