#include "rules/filtro_gramas.h"

#include <algorithm>
#include <array>

namespace regras {

FiltroGramas::FiltroGramas(const TextoDocumento& documento)
    : bits_((std::size_t{1} << bits_indice) / 64, 0)
{
    const QStringView palavras = documento.texto_legenda;
    const QStringView bruto = documento.texto_legenda_bruto;
    acrescentar(bruto, {});
    if (palavras.size() != bruto.size()) {
        acrescentar(palavras, {});
        return;
    }
    // The word form is the raw one with punctuation blanked in place: each of its own runs holds
    // a blanked place, so only the stretches within a run's length of those places are rolled.
    constexpr qsizetype alcance = comprimento_grama - 1;
    const qsizetype n = palavras.size();
    const auto proxima_diferenca = [&](qsizetype i) {
        while (i < n && palavras[i] == bruto[i]) {
            ++i;
        }
        return i;
    };
    for (qsizetype d = proxima_diferenca(0); d < n;) {
        const qsizetype inicio = std::max<qsizetype>(0, d - alcance);
        qsizetype ultima = d;
        for (d = proxima_diferenca(d + 1); d < n && d - ultima <= 2 * alcance;
             d = proxima_diferenca(d + 1)) {
            ultima = d;
        }
        const qsizetype tamanho = std::min(n, ultima + alcance + 1) - inicio;
        acrescentar(palavras.sliced(inicio, tamanho), bruto.sliced(inicio, tamanho));
    }
}

void FiltroGramas::acrescentar(QStringView texto, QStringView ja_visto)
{
    const char16_t* unidades = texto.utf16();
    ChaveRolante<comprimento_grama_curto> curta;
    ChaveRolante<comprimento_grama> longa;
    if (ja_visto.isEmpty()) {
        // Both lengths in one pass: their keys roll side by side.
        for (qsizetype fim = 0; fim < texto.size(); ++fim) {
            curta.avancar(unidades, fim);
            longa.avancar(unidades, fim);
            if (fim >= comprimento_grama_curto - 1) {
                marcar(curta.chave());
            }
            if (fim >= comprimento_grama - 1) {
                marcar(longa.chave());
            }
        }
        return;
    }
    // The last unit up to here where texto differs from ja_visto: runs that end before a
    // difference reaches them are ja_visto's, already in the set.
    qsizetype diferenca = -1;
    for (qsizetype fim = 0; fim < texto.size(); ++fim) {
        if (ja_visto[fim] != texto[fim]) {
            diferenca = fim;
        }
        curta.avancar(unidades, fim);
        longa.avancar(unidades, fim);
        if (fim >= comprimento_grama_curto - 1 && diferenca > fim - comprimento_grama_curto) {
            marcar(curta.chave());
        }
        if (fim >= comprimento_grama - 1 && diferenca > fim - comprimento_grama) {
            marcar(longa.chave());
        }
    }
}

namespace {

// A text is found by the key of its first run of comprimento_grama units, or of
// comprimento_grama_curto, or by its own key when it is shorter: runs of these lengths.
constexpr std::array<qsizetype, 5> comprimentos_ancora = {1, 2, 3, comprimento_grama_curto,
                                                          comprimento_grama};

std::size_t ancora_de(qsizetype tamanho)
{
    std::size_t a = comprimentos_ancora.size() - 1;
    while (comprimentos_ancora[a] > tamanho) {
        --a;
    }
    return a;
}

struct Ancora {
    std::uint32_t chave;
    std::uint32_t indice;

    bool operator<(const Ancora& outra) const { return chave < outra.chave; }
};

} // namespace

std::vector<bool> textos_presentes(const std::vector<QString>& textos, QStringView texto)
{
    std::vector<bool> presente(textos.size(), false);
    // The texts by anchor length and key; a small set of the keys turns most runs away at once.
    std::array<std::vector<Ancora>, comprimentos_ancora.size()> ancoras;
    std::vector<std::uint64_t> vistas(1024, 0);
    const auto bit = [](std::uint32_t chave) { return (chave * 0x9E3779B1u) >> (32 - 16); };
    for (std::size_t i = 0; i < textos.size(); ++i) {
        const QString& t = textos[i];
        if (t.isEmpty()) {
            presente[i] = true;
            continue;
        }
        const std::size_t a = ancora_de(t.size());
        const std::uint32_t chave = chave_grama(QStringView(t).first(comprimentos_ancora[a]));
        ancoras[a].push_back({chave, static_cast<std::uint32_t>(i)});
        vistas[bit(chave) / 64] |= std::uint64_t{1} << (bit(chave) % 64);
    }
    for (auto& lista : ancoras) {
        std::sort(lista.begin(), lista.end());
    }
    // One pass for every anchor length in use, their rolled keys side by side; a length whose
    // texts are all found is no longer looked up.
    std::array<std::size_t, comprimentos_ancora.size()> faltam{};
    std::size_t faltam_todos = 0;
    for (std::size_t a = 0; a < ancoras.size(); ++a) {
        faltam[a] = ancoras[a].size();
        faltam_todos += faltam[a];
    }
    const auto verificar = [&](std::size_t a, std::uint32_t chave, qsizetype inicio) {
        if ((vistas[bit(chave) / 64] >> (bit(chave) % 64) & 1u) == 0) {
            return;
        }
        auto [de, ate] = std::equal_range(ancoras[a].begin(), ancoras[a].end(), Ancora{chave, 0});
        for (; de != ate; ++de) {
            if (!presente[de->indice] && texto.sliced(inicio).startsWith(textos[de->indice])) {
                presente[de->indice] = true;
                --faltam[a];
                --faltam_todos;
            }
        }
    };
    const char16_t* unidades = texto.utf16();
    ChaveRolante<2> dois;
    ChaveRolante<3> tres;
    ChaveRolante<comprimento_grama_curto> curta;
    ChaveRolante<comprimento_grama> longa;
    for (qsizetype fim = 0; fim < texto.size() && faltam_todos != 0; ++fim) {
        dois.avancar(unidades, fim);
        tres.avancar(unidades, fim);
        curta.avancar(unidades, fim);
        longa.avancar(unidades, fim);
        if (faltam[0] != 0) {
            verificar(0, unidades[fim], fim);
        }
        if (faltam[1] != 0 && fim >= 1) {
            verificar(1, dois.chave(), fim - 1);
        }
        if (faltam[2] != 0 && fim >= 2) {
            verificar(2, tres.chave(), fim - 2);
        }
        if (faltam[3] != 0 && fim >= comprimento_grama_curto - 1) {
            verificar(3, curta.chave(), fim + 1 - comprimento_grama_curto);
        }
        if (faltam[4] != 0 && fim >= comprimento_grama - 1) {
            verificar(4, longa.chave(), fim + 1 - comprimento_grama);
        }
    }
    return presente;
}

} // namespace regras
