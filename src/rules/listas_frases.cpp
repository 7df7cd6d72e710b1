#include "rules/listas_frases.h"

#include "services/codificacao_texto.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "textos/dicionario.h"
#include "textos/regras.h"

namespace regras {

namespace {

using servicos::minusculas_acentos;

// Lines of a list file (a byte-order mark chooses the encoding, else Windows-1252); none when
// the file is missing or unreadable.
QStringList linhas_ficheiro(const QString& ficheiro)
{
    return servicos::dividir_linhas(servicos::ler_texto_ansi(ficheiro));
}

QString nome_ficheiro(const QString& pasta, const char16_t* prefixo, int n)
{
    return pasta + servicos::descodificar_literal(prefixo) + QString::number(n) +
           servicos::descodificar_literal(textos::txt_extensao_lista);
}

} // namespace

QString ListasFrases::ficheiro_trigramas(const QString& pasta, int n)
{
    return nome_ficheiro(pasta, textos::txt_prefixo_trigramas, n);
}

QString ListasFrases::ficheiro_bigramas(const QString& pasta, int n)
{
    return nome_ficheiro(pasta, textos::txt_prefixo_bigramas, n);
}

void ListasFrases::carregar_trigramas(const QString& pasta)
{
    for (int n = 1; n <= nr_ficheiros_frases; ++n) {
        auto& lista = trigramas_[n];
        lista.clear();
        for (const QString& linha : linhas_ficheiro(ficheiro_trigramas(pasta, n))) {
            const qsizetype p1 = linha.indexOf(u' ');
            const qsizetype p2 = p1 < 0 ? -1 : linha.indexOf(u' ', p1 + 1);
            if (p1 <= 0 || p2 <= p1)
                continue;
            const qsizetype p3 = linha.indexOf(u' ', p2 + 1);
            const QString terceira = p3 < 0 ? linha.mid(p2 + 1) : linha.mid(p2 + 1, p3 - p2 - 1);
            lista.push_back({minusculas_acentos(linha.left(p1)),
                             minusculas_acentos(linha.mid(p1 + 1, p2 - p1 - 1)),
                             minusculas_acentos(terceira)});
        }
    }
}

void ListasFrases::carregar_bigramas(const QString& pasta)
{
    for (int n = 1; n <= nr_ficheiros_frases; ++n) {
        auto& lista = bigramas_[n];
        lista.clear();
        for (const QString& linha : linhas_ficheiro(ficheiro_bigramas(pasta, n))) {
            const qsizetype p1 = linha.indexOf(u' ');
            if (p1 < 0)
                continue;
            lista.push_back(
                {minusculas_acentos(linha.left(p1)), minusculas_acentos(linha.mid(p1 + 1))});
        }
    }
}

bool ListasFrases::segue_trigrama(QStringView palavra, qsizetype i, const QStringList& pecas) const
{
    const qsizetype l = palavra.size();
    if (l < 1 || l > nr_ficheiros_frases || i + 2 >= pecas.size() - 1)
        return false;
    const QString primeira = minusculas_acentos(palavra);
    const QString segunda = minusculas_acentos(pecas.at(i + 1));
    const QString terceira = minusculas_acentos(pecas.at(i + 2));
    for (const Trigrama& t : trigramas_[l]) {
        if (t.primeira == primeira && t.segunda == segunda && t.terceira == terceira)
            return true;
    }
    return false;
}

bool ListasFrases::segue_bigrama(QStringView palavra, qsizetype i, const QStringList& pecas) const
{
    const qsizetype l = palavra.size();
    if (l < 1 || l > nr_ficheiros_frases || i + 1 >= pecas.size() - 1)
        return false;
    const QString primeira = minusculas_acentos(palavra);
    // Only A to Z of the next piece are lowered: an accented capital there never matches.
    const QString seguinte = servicos::minusculas_ascii(pecas.at(i + 1));
    for (const Bigrama& b : bigramas_[l]) {
        if (b.primeira == primeira && b.seguinte == seguinte)
            return true;
    }
    return false;
}

} // namespace regras
