#include "definicoes/definicoes.h"

#include "services/ficheiro_ini.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "textos/dicionario.h"
#include "textos/servico.h"
#include "textos/ui.h"

#include <QFileInfo>
#include <algorithm>
#include <variant>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace ui {

namespace {

enum class Padrao { a, b, zero, vazio };

using Campo = std::variant<int Definicoes::*, bool Definicoes::*, QString Definicoes::*, Caixa>;

struct Linha {
    int lido;              ///< position in the reading order
    int escrito;           ///< position in the writing order, 0 when never written
    const char16_t* chave; ///< enciphered key, or the plain key when `simples`
    bool simples;
    Padrao padrao;
    Campo campo;
};

using D = Definicoes;

// Rows in reading order; positions 1 and 2 of the writing order are the fixed pairs.
const Linha tabela[] = {
    {1, 3, textos::txt_chave_perfil, false, Padrao::zero, &D::perfil},
    {2, 4, textos::txt_chave_dicas_rodape, false, Padrao::a, &D::mostrar_dicas_rodape},
    {3, 5, textos::txt_chave_palavras_brasileiras, false, Padrao::a, Caixa::chkPalavrasBrasileiras},
    {4, 12, textos::txt_chave_gerundio, false, Padrao::b, Caixa::cbPalavrasGerundio},
    {5, 10, textos::txt_chave_construcao_frase, false, Padrao::b, Caixa::chkConstFrase},
    {6, 23, textos::txt_chave_erros_percentagem, false, Padrao::b, Caixa::cbErrosPercent},
    {7, 11, textos::txt_chave_conversao_sintaxe, false, Padrao::b, Caixa::chkConverterSintaxe},
    {8, 13, textos::txt_chave_erros_comuns, false, Padrao::b, Caixa::chkErrosComuns},
    {9, 14, textos::txt_chave_falta_acentuacao, false, Padrao::b, Caixa::chkFaltaAcentuacao},
    {10, 15, textos::txt_chave_idioma_diferente, false, Padrao::b, Caixa::chkIdiomaDiferente},
    {11, 16, textos::txt_chave_outros_erros, false, Padrao::b, Caixa::chkOutrosErros},
    {12, 25, textos::txt_chave_db_externa, false, Padrao::b, Caixa::chkDdExterna},
    {13, 22, textos::txt_chave_mais_2_linhas, false, Padrao::b, Caixa::chkLineDetect},
    {14, 9, textos::txt_chave_confusao_com, false, Padrao::b, Caixa::chkConfusaoCom},
    {15, 6, textos::txt_chave_pode_ser_br, false, Padrao::b, Caixa::chkPodeSerBr},
    {16, 17, textos::txt_chave_acentos_errados, false, Padrao::b, Caixa::chkAcentosErrados},
    {17, 18, textos::txt_chave_numeros_letras, false, Padrao::b, Caixa::chkNrMisturadosLetras},
    {18, 19, textos::txt_chave_espacos_numeros, false, Padrao::b, Caixa::chkRemoverEspacosEntreNr},
    {19, 20, textos::txt_chave_apostrofes, false, Padrao::b, Caixa::chkSubstituirPeliculas},
    {20, 21, textos::txt_chave_espacos_desnecessarios, false, Padrao::b,
     Caixa::chkEspacosDesnecessarios},
    {21, 7, textos::txt_chave_terceira_pessoa, false, Padrao::b, Caixa::chkUtilizacao3Pessoa},
    {22, 8, textos::txt_chave_calao, false, Padrao::b, Caixa::chkCalao},
    {23, 24, textos::txt_chave_erros_ocr, false, Padrao::b, Caixa::chkErrosOCR},
    {24, 28, textos::txt_chave_fazer_backup, false, Padrao::a, &D::fazer_backup},
    {25, 29, textos::txt_chave_backup_pasta_legenda, false, Padrao::a, &D::backup_na_pasta_legenda},
    {26, 30, textos::txt_chave_backup_outra_pasta, false, Padrao::b, &D::backup_outra_pasta},
    {27, 31, textos::txt_chave_pasta_backup, false, Padrao::vazio, &D::pasta_backup},
    {28, 0, textos::txt_chave_modo_traducao, false, Padrao::zero, &D::modo_traducao},
    {29, 0, textos::txt_chave_memorizar, false, Padrao::b, &D::memorizar_correccoes},
    {30, 0, textos::txt_chave_modo_avancado, false, Padrao::b, &D::modo_avancado},
    {31, 27, textos::txt_chave_dicionario, false, Padrao::b, Caixa::chkDicionario},
    {32, 26, textos::txt_chave_avancar, false, Padrao::zero, &D::avancar_apos_corrigir},
    {33, 32, u"AO", true, Padrao::b, Caixa::chkAO},
    {34, 33, textos::txt_chave_ignorar_chavetas, false, Padrao::a, &D::ignorar_chavetas},
    {35, 34, textos::txt_chave_ignorar_tags, false, Padrao::a, &D::ignorar_tags},
    {36, 35, textos::txt_chave_actualizacoes, false, Padrao::a, &D::procurar_actualizacoes},
    {37, 36, textos::txt_chave_perguntar_guardar, false, Padrao::a, &D::perguntar_guardar},
    {38, 0, textos::txt_chave_varias, false, Padrao::b, &D::menu_varias},
    {39, 0, textos::txt_chave_mostrar_tradutor, false, Padrao::b, &D::mostrar_tradutor_ao_abrir},
    {40, 0, textos::txt_chave_endereco_servico, false, Padrao::vazio, &D::endereco_servico},
    {41, 0, textos::txt_chave_programa_palavra, false, Padrao::vazio, &D::programa_palavra},
};

constexpr int linha_antes_correccao = 20; // correccao_automatica is set after this row
constexpr int linha_modo_avancado = 30;
constexpr int linha_dicionario = 31;

QString chave(const Linha& l)
{
    return l.simples ? QString::fromUtf16(l.chave) : servicos::descodificar_literal(l.chave);
}

QString texto_padrao(Padrao p)
{
    switch (p) {
    case Padrao::a:
        return servicos::descodificar_literal(textos::txt_padrao_a);
    case Padrao::b:
        return servicos::descodificar_literal(textos::txt_padrao_b);
    case Padrao::zero:
        return u"0"_s;
    case Padrao::vazio:
        break;
    }
    return {};
}

// Whole number of a text; 0 when it is none.
int inteiro(const QString& texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : 0;
}

void aplicar(const Linha& l, const QString& valor, Definicoes& d)
{
    std::visit(
        [&](auto&& campo) {
            using T = std::decay_t<decltype(campo)>;
            if constexpr (std::is_same_v<T, int D::*>) {
                d.*campo = inteiro(valor);
            }
            else if constexpr (std::is_same_v<T, bool D::*>) {
                d.*campo = servicos::texto_para_bool(valor);
            }
            else if constexpr (std::is_same_v<T, QString D::*>) {
                d.*campo = valor;
            }
            else {
                d.caixas.marcar(campo, servicos::texto_para_bool(valor));
            }
        },
        l.campo);
}

QString valor(const Linha& l, const Definicoes& d)
{
    return std::visit(
        [&](auto&& campo) -> QString {
            using T = std::decay_t<decltype(campo)>;
            if constexpr (std::is_same_v<T, int D::*>) {
                return QString::number(d.*campo);
            }
            else if constexpr (std::is_same_v<T, bool D::*>) {
                return servicos::bool_para_texto(d.*campo);
            }
            else if constexpr (std::is_same_v<T, QString D::*>) {
                return d.*campo;
            }
            else {
                return servicos::bool_para_texto(d.caixas[campo]);
            }
        },
        l.campo);
}

std::vector<const Linha*> por_ordem_de_escrita()
{
    std::vector<const Linha*> linhas;
    for (const Linha& l : tabela) {
        if (l.escrito > 0) {
            linhas.push_back(&l);
        }
    }
    std::ranges::sort(linhas, {}, &Linha::escrito);
    return linhas;
}

} // namespace

QString seccao_definicoes()
{
    return u"Vendrolix by Morvanti"_s;
}

QString caminho_irmao(const QString& programa, const QString& extensao)
{
    const QFileInfo info(programa);
    const QString base =
        info.suffix().isEmpty()
            ? info.filePath()
            : info.filePath().left(info.filePath().size() - info.suffix().size() - 1);
    return base + u'.' + extensao;
}

QString caminho_definicoes(const QString& programa)
{
    return caminho_irmao(programa, servicos::descodificar_literal(textos::txt_ext_ini));
}

Definicoes ler_ini(const QString& ficheiro, const Definicoes& actual)
{
    return ler_ini(servicos::FicheiroIni::abrir(ficheiro), actual);
}

Definicoes ler_ini(const servicos::FicheiroIni& ini, const Definicoes& actual)
{
    const QString seccao = seccao_definicoes();
    Definicoes d = actual;
    for (const Linha& l : tabela) {
        if (l.lido == linha_dicionario && !d.modo_avancado) {
            continue; // the hidden box keeps its designed state
        }
        aplicar(l, ini.ler(seccao, chave(l), texto_padrao(l.padrao)), d);
        if (l.lido == linha_antes_correccao) {
            d.correccao_automatica = true;
        }
    }
    static_assert(linha_modo_avancado < linha_dicionario);
    return d;
}

servicos::Resultado<bool> guardar_ini(const QString& ficheiro, const Definicoes& d)
{
    servicos::FicheiroIni ini = servicos::FicheiroIni::abrir(ficheiro);
    return guardar_ini(ini, d);
}

servicos::Resultado<bool> guardar_ini(servicos::FicheiroIni& ini, const Definicoes& d)
{
    const QString seccao = seccao_definicoes();
    ini.escrever(seccao, servicos::descodificar_literal(textos::txt_chave_fixa_1),
                 servicos::descodificar_literal(textos::txt_valor_fixo_1));
    ini.escrever(seccao, servicos::descodificar_literal(textos::txt_chave_fixa_2),
                 servicos::descodificar_literal(textos::txt_sitio_fabricante));
    for (const Linha* l : por_ordem_de_escrita()) {
        ini.escrever(seccao, chave(*l), valor(*l, d));
    }
    return ini.guardar();
}

QStringList chaves_escritas()
{
    QStringList chaves{servicos::descodificar_literal(textos::txt_chave_fixa_1),
                       servicos::descodificar_literal(textos::txt_chave_fixa_2)};
    for (const Linha* l : por_ordem_de_escrita()) {
        chaves.append(chave(*l));
    }
    return chaves;
}

} // namespace ui
