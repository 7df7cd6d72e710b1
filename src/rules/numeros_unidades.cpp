#include "rules/numeros_unidades.h"

#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "textos/dicionario.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace regras {

namespace {

using servicos::descodificar_literal;
using servicos::minusculas_ascii;

// Marks removed one at a time, ignoring case.
constexpr std::array<QStringView, 6> marcas_numero = {u"%", u",", u"$", u"/", u"h", u"nº"};

// A suffix: plain, or an enciphered built-in text.
struct Sufixo {
    const char16_t* valor;
    bool cifrado;

    [[nodiscard]] QString texto() const
    {
        return cifrado ? descodificar_literal(valor) : QString::fromUtf16(valor);
    }
};

const Sufixo sufixos_numero[] = {
    {u"kg", false},
    {u"m", false},
    {textos::txt_unidade_a, true},
    {textos::txt_unidade_b, true},
    {u"km", false},
    {u"cm", false},
    {u"ºC", false},
    {u"rd", false},
    {u"mm", false},
    {u"ND", false},
    {u"ml", false},
    {u"mg", false},
    {u"€", false},
    {u"g", false},
    {u"TH", false},
    {u"º", false},
};

enum class Comparar { exacto, minusculas };

enum class Seguinte { ponto, qualquer };

struct Abreviatura {
    Sufixo palavra;
    Comparar comparar;
    Seguinte seguinte;
};

const Abreviatura abreviaturas[] = {
    {{u"Dr", false}, Comparar::exacto, Seguinte::ponto},
    {{textos::txt_abreviatura_1, true}, Comparar::exacto, Seguinte::ponto},
    {{u"sr", false}, Comparar::minusculas, Seguinte::ponto},
    {{textos::txt_abreviatura_min, true}, Comparar::minusculas, Seguinte::ponto},
    {{textos::txt_abreviatura_2, true}, Comparar::exacto, Seguinte::ponto},
    {{u"Mr", false}, Comparar::exacto, Seguinte::ponto},
    {{u"Ms", false}, Comparar::exacto, Seguinte::ponto},
    {{textos::txt_abreviatura_3, true}, Comparar::exacto, Seguinte::ponto},
    {{u"St", false}, Comparar::exacto, Seguinte::ponto},
    {{u"Jr", false}, Comparar::exacto, Seguinte::ponto},
    {{u"S", false}, Comparar::exacto, Seguinte::ponto},
    {{textos::txt_abreviatura_4, true}, Comparar::exacto, Seguinte::ponto},
    {{textos::txt_abreviatura_5, true}, Comparar::exacto, Seguinte::ponto},
    {{textos::txt_abreviatura_6, true}, Comparar::exacto, Seguinte::ponto},
    {{textos::txt_abreviatura_7, true}, Comparar::exacto, Seguinte::ponto},
    {{u"°C", false}, Comparar::exacto, Seguinte::qualquer},
    {{u"n°", false}, Comparar::exacto, Seguinte::qualquer},
    {{u"€", false}, Comparar::exacto, Seguinte::qualquer},
    {{textos::txt_unidade_b, true}, Comparar::exacto, Seguinte::qualquer},
    {{u"n", false}, Comparar::minusculas, Seguinte::ponto},
};

} // namespace

bool numero_com_unidade(QStringView palavra)
{
    if (servicos::so_digitos(palavra))
        return true;
    for (const QStringView marca : marcas_numero) {
        if (servicos::so_digitos(servicos::substituir(palavra, marca, {})))
            return true;
    }
    const QString palavra_minuscula = minusculas_ascii(palavra);
    for (const Sufixo& s : sufixos_numero) {
        const QString sufixo = minusculas_ascii(s.texto());
        const QStringView fim = QStringView(palavra_minuscula).right(sufixo.size());
        if (fim == sufixo && servicos::e_numero(palavra.first(palavra.size() - fim.size())))
            return true;
    }
    return false;
}

bool numero_misturado_aceite(QStringView palavra)
{
    if (palavra == u"-" || palavra == u"nº" || palavra == u"&" || palavra == u"Cº" ||
        palavra == descodificar_literal(textos::txt_sinal_aceite))
        return true;
    if (numero_com_unidade(palavra))
        return true;
    if (palavra.endsWith(u"km") && numero_com_unidade(palavra.chopped(2)))
        return true;
    if (!palavra.isEmpty() && QStringView(u"ªhº£").contains(palavra.back()))
        return numero_com_unidade(palavra.chopped(1));
    return false;
}

bool abreviatura_ponto(QStringView palavra, QStringView seguinte)
{
    const QString minuscula = minusculas_ascii(palavra);
    for (const Abreviatura& a : abreviaturas) {
        const QString texto = a.palavra.texto();
        const bool igual = a.comparar == Comparar::exacto ? palavra == texto : minuscula == texto;
        if (igual && (a.seguinte == Seguinte::qualquer || seguinte == u"."))
            return true;
    }
    return false;
}

void tirar_marcas_inicio(qsizetype& posicao, QString& palavra)
{
    while (!palavra.isEmpty() && QStringView(u"-º/'").contains(palavra.front())) {
        ++posicao;
        palavra.remove(0, 1);
    }
}

void tirar_apostrofo_fim(QString& palavra)
{
    while (palavra.endsWith(u'\''))
        palavra.chop(1);
}

} // namespace regras
