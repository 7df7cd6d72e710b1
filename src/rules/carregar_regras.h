#pragma once
// The rule loader: fills a rule table for one document from the ticked categories, the word
// files and the user database, in a fixed order.

#include "rules/tabela_regras.h"
#include "services/resultado.h"

#include <QFlags>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace regras {

/// The category check boxes of the main window, and the two source boxes.
enum class Categoria {
    converter_sintaxe = 0x1,     ///< chkConverterSintaxe
    const_frase = 0x2,           ///< chkConstFrase
    palavras_brasileiras = 0x4,  ///< chkPalavrasBrasileiras
    palavras_gerundio = 0x8,     ///< cbPalavrasGerundio
    pode_ser_br = 0x10,          ///< chkPodeSerBr
    erros_ocr = 0x20,            ///< chkErrosOCR
    confusao_com = 0x40,         ///< chkConfusaoCom
    erros_comuns = 0x80,         ///< chkErrosComuns
    calao = 0x100,               ///< chkCalao
    utilizacao_3pessoa = 0x200,  ///< chkUtilizacao3Pessoa
    idioma_diferente = 0x400,    ///< chkIdiomaDiferente
    falta_acentuacao = 0x800,    ///< chkFaltaAcentuacao
    traducao_auto = 0x1000,      ///< chkTraduAuto
    db_externa = 0x2000,         ///< chkDdExterna
    acordo_ortografico = 0x4000, ///< chkAO
};
Q_DECLARE_FLAGS(Categorias, Categoria)
Q_DECLARE_OPERATORS_FOR_FLAGS(Categorias)

/// The boxes ticked in a fresh settings file.
[[nodiscard]] Categorias categorias_por_omissao();

enum class ModoCarga {
    exame = 0,         ///< an examination
    so_db_externa = 2, ///< a refresh of the user database alone (categories skipped)
};

enum class OpcaoCarga {
    modo_silencioso = 0x1,       ///< quiet command-line run: the Brazilian-words table alone
    reanalisar = 0x2,            ///< re-analysis after added words: their list alone
    modo_avancado = 0x4,         ///< advanced mode
    modo_dicionario = 0x8,       ///< dictionary-mode run (no duplicate test)
    aceitar_todas_regras = 0x10, ///< admit every rule whatever the document holds
};
Q_DECLARE_FLAGS(OpcoesCarga, OpcaoCarga)
Q_DECLARE_OPERATORS_FOR_FLAGS(OpcoesCarga)

/// Everything the loader reads besides the document.
struct EntradaCarga {
    Categorias categorias = categorias_por_omissao();
    OpcoesCarga opcoes;
    ModoCarga modo = ModoCarga::exame;
    QList<TlstLegendas> lista_palavras_add; ///< rules added to the user database this session
    QString pasta_programa;                 ///< folder of the word files and the database, with "/"
};

/// What a load leaves: the table, and what the caller has to do about the error keys.
struct ResultadoCarga {
    std::shared_ptr<const TabelaRegras> tabela;
    bool limpar_chaves_erros = true;       ///< false after a re-analysis: earlier keys stand
    std::optional<servicos::Erro> erro_db; ///< the user database could not be read
};

/// Loads the rules for one document into a new table, shared read-only from then on.
[[nodiscard]] ResultadoCarga carregar_regras(const EntradaCarga& entrada,
                                             const TextoDocumento& documento);

/// The same into an existing table (emptied first): the database editor and the tools that
/// keep a table of their own. Returns what carregar_regras returns, without the table.
ResultadoCarga carregar_regras_em(TabelaRegras& tabela, const EntradaCarga& entrada);

/// Every line of a word file (ANSI unless it has a byte-order mark) as a rule without
/// suggestion; a missing file adds nothing.
void carregar_ficheiro_regras(const QString& ficheiro, const QString& tipo,
                              QList<TlstLegendas>& ofertas);

} // namespace regras
