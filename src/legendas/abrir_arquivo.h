#pragma once
// A zip or rar archive as a subtitle source: its subtitle entries, the user's choice, and a
// copy of the chosen entry in the private temp folder that the load pipeline then opens.

#include "legendas/abrir_legenda.h"
#include "services/resultado.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <optional>

namespace analise {

/// Codes of the Erro values of ler_str_zip (Erro::codigo).
enum class ErroArquivoLegenda : int {
    inexistente = 2301,       ///< no such archive
    sem_legendas = 2302,      ///< no SubRip or MicroDVD entry (or not a zip or rar name)
    danificado = 2303,        ///< the archive cannot be read
    senha = 2304,             ///< the archive or the entry needs a password
    grande = 2305,            ///< the entry is larger than a subtitle may be
    nenhuma_escolhida = 2306, ///< the picker was closed without a choice
    extraccao_vazia = 2307,   ///< the entry gave no bytes
    copia = 2308,             ///< the copy could not be written
};

/// One subtitle entry of an archive, as the picker shows it.
struct EntradaLegenda {
    QString nome;     ///< as stored in the archive
    QString ficheiro; ///< the file name, after the last "/" or "\"
    QString caminho;  ///< the folders before it ("" at the root)

    bool operator==(const EntradaLegenda&) const = default;
};

/// True when the name ends in the SubRip or MicroDVD extension with its dot (any case).
[[nodiscard]] bool e_nome_legenda(QStringView nome);

/// The subtitle entries among the names, in archive order.
[[nodiscard]] QList<EntradaLegenda> entradas_legenda(const QStringList& nomes);

/// Asks the user for one of several entries: its index, or nullopt when cancelled.
using EscolherEntrada =
    std::function<std::optional<qsizetype>(const QList<EntradaLegenda>& entradas)>;

/// The chosen subtitle entry of an archive and its bytes, as stored.
struct LegendaDoArquivo {
    EntradaLegenda entrada;
    QByteArray dados;
    qsizetype legendas = 0; ///< subtitle entries the archive holds
};

/// Lists the archive, keeps its subtitle entries, asks `escolher` when there are several and
/// reads the chosen one, held to the subtitle size limit of `opcoes`; or the message for the user.
[[nodiscard]] servicos::Resultado<LegendaDoArquivo>
ler_legenda_arquivo(const QString& ficheiro_zip, const OpcoesAbertura& opcoes,
                    const EscolherEntrada& escolher);

/// A chosen entry copied into the private temp folder.
struct CopiaArquivo {
    QString copia; ///< path of the copy, the document that opens
    EntradaLegenda entrada;
};

/// ler_legenda_arquivo, then the entry's bytes written unchanged as a file of the private temp
/// folder, named after the entry, in a folder of its own for each archive (an entry of another
/// archive with the same name never replaces it). Nothing else is touched on failure.
[[nodiscard]] servicos::Resultado<CopiaArquivo> ler_str_zip(const QString& ficheiro_zip,
                                                            const OpcoesAbertura& opcoes,
                                                            const EscolherEntrada& escolher);

} // namespace analise
