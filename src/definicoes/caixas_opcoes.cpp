#include "definicoes/caixas_opcoes.h"

#include <span>

namespace ui {

namespace {

constexpr auto vis = Visibilidade::visivel;
constexpr auto esc = Visibilidade::escondida;
constexpr auto det = Grupo::deteccao;
constexpr auto err = Grupo::erros;

constexpr std::array<DefinicaoCaixa, n_caixas> caixas = {{
    {Caixa::chkAO, u"chkAO", u"Acordo Ortográfico", det, false, vis, true},
    {Caixa::chkPalavrasBrasileiras, u"chkPalavrasBrasileiras", u"Palavras brasileiras", det, true,
     vis, true},
    {Caixa::chkPodeSerBr, u"chkPodeSerBr", u"Pode ser brasileiro", det, true, vis, true},
    {Caixa::chkUtilizacao3Pessoa, u"chkUtilizacao3Pessoa", u"Utilização da 3ª pessoa", det, false,
     vis, true},
    {Caixa::chkConfusaoCom, u"chkConfusaoCom", u"Confusão com", det, true, vis, true},
    {Caixa::chkConstFrase, u"chkConstFrase", u"Construção da frase", det, true, vis, true},
    {Caixa::chkConverterSintaxe, u"chkConverterSintaxe", u"Conversão de sintaxe", det, true, vis,
     true},
    {Caixa::cbPalavrasGerundio, u"cbPalavrasGerundio", u"Palavras no &gerúndio", det, true, vis,
     true},
    {Caixa::chkErrosComuns, u"chkErrosComuns", u"E&rros mais comuns", err, true, vis, true},
    {Caixa::chkFaltaAcentuacao, u"chkFaltaAcentuacao", u"&Falta de acentuação", err, true, vis,
     true},
    {Caixa::chkIdiomaDiferente, u"chkIdiomaDiferente", u"&Idioma diferente", err, true, vis, true},
    {Caixa::chkOutrosErros, u"chkOutrosErros", u"Outros Erros", err, true, vis, true},
    {Caixa::chkDdExterna, u"chkDdExterna", u"DB externa", err, true, vis, true},
    {Caixa::chkRemoverEspacosEntreNr, u"chkRemoverEspacosEntreNr", u"Remover espaços entre números",
     err, true, vis, true},
    {Caixa::chkSubstituirPeliculas, u"chkSubstituirPeliculas", u"Substituir duplos ' por \"", err,
     true, vis, true},
    {Caixa::chkLineDetect, u"chkLineDetect", u"Legendas com mais de 2 linhas", err, true, vis,
     true},
    {Caixa::chkAcentosErrados, u"chkAcentosErrados", u"Procurar acentos errados", err, true, vis,
     true},
    {Caixa::chkNrMisturadosLetras, u"chkNrMisturadosLetras",
     u"Procurar números misturados com letras", err, true, vis, true},
    {Caixa::chkEspacosDesnecessarios, u"chkEspacosDesnecessarios",
     u"Detectar espaços em branco desnecessarios", err, true, vis, true},
    {Caixa::cbErrosPercent, u"cbErrosPercent", u"Erros na %", err, true, vis, true},
    {Caixa::chkErrosOCR, u"chkErrosOCR", u"Erros OCR", err, true, vis, true},
    {Caixa::chkCalao, u"chkCalao", u"Calão", err, false, vis, false},
    {Caixa::chkTraduAuto, u"chkTraduAuto", u"Tradução Auto", err, false, esc, true},
    {Caixa::chkProfundo, u"chkProfundo", u"Profundo", err, false, esc, false},
    {Caixa::chkDicionario, u"chkDicionario", u"Dicionário", err, false, esc, true},
}};

constexpr std::array<const char16_t*, n_perfis> nomes_perfis = {
    u"Rápida", u"Avançado", u"Correcção", u"Acordo Ortográfico", u"Personalizada"};

constexpr Caixa perfil_0[] = {Caixa::chkPalavrasBrasileiras};
constexpr Caixa perfil_1[] = {Caixa::chkPalavrasBrasileiras, Caixa::cbPalavrasGerundio,
                              Caixa::chkPodeSerBr,           Caixa::chkConfusaoCom,
                              Caixa::chkConstFrase,          Caixa::chkUtilizacao3Pessoa,
                              Caixa::chkConverterSintaxe};
constexpr Caixa perfil_2[] = {Caixa::chkOutrosErros,
                              Caixa::chkErrosComuns,
                              Caixa::chkFaltaAcentuacao,
                              Caixa::chkAcentosErrados,
                              Caixa::chkNrMisturadosLetras,
                              Caixa::chkRemoverEspacosEntreNr,
                              Caixa::chkSubstituirPeliculas,
                              Caixa::chkEspacosDesnecessarios,
                              Caixa::chkLineDetect,
                              Caixa::cbErrosPercent,
                              Caixa::chkErrosOCR};
constexpr Caixa perfil_3[] = {Caixa::chkAO};

std::span<const Caixa> caixas_do_perfil(int indice)
{
    switch (indice) {
    case 0:
        return perfil_0;
    case 1:
        return perfil_1;
    case 2:
        return perfil_2;
    case 3:
        return perfil_3;
    default:
        return {};
    }
}

} // namespace

const std::array<DefinicaoCaixa, n_caixas>& tabela_caixas()
{
    return caixas;
}

const DefinicaoCaixa& definicao(Caixa c)
{
    return caixas[static_cast<std::size_t>(c)];
}

EstadoCaixas EstadoCaixas::desenhado()
{
    EstadoCaixas e;
    for (const DefinicaoCaixa& d : caixas) {
        e.marcar(d.caixa, d.marcada);
    }
    return e;
}

QString nome_perfil(int indice)
{
    if (indice < 0 || indice >= n_perfis) {
        return {};
    }
    return QString::fromUtf16(nomes_perfis[static_cast<std::size_t>(indice)]);
}

void aplicar_perfil(int indice, EstadoCaixas& estado)
{
    for (const DefinicaoCaixa& d : caixas) {
        if (d.limpa_por_perfil) {
            estado.marcar(d.caixa, false);
        }
    }
    for (const Caixa c : caixas_do_perfil(indice)) {
        estado.marcar(c, true);
    }
}

} // namespace ui
