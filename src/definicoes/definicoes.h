#pragma once
// The settings file: its keys, defaults and the orders of reading and writing, one table for both.

#include "definicoes/caixas_opcoes.h"
#include "services/resultado.h"

#include <QString>

namespace servicos {
class FicheiroIni;
}

namespace ui {

/// Everything the settings file holds, with the defaults of a fresh start.
struct Definicoes {
    int perfil = perfil_rapida; ///< item index of cboPerfil; outside 0-4 shows no item
    bool mostrar_dicas_rodape = true;
    EstadoCaixas caixas = EstadoCaixas::desenhado();
    bool correccao_automatica = true; ///< no key: every read sets it
    bool fazer_backup = true;
    bool backup_na_pasta_legenda = true;
    bool backup_outra_pasta = false;
    QString pasta_backup;
    int modo_traducao = 0;
    bool memorizar_correccoes = false;
    bool modo_avancado = false;
    bool avancar_apos_corrigir = false;
    bool ignorar_chavetas = true;
    bool ignorar_tags = true;
    bool procurar_actualizacoes = true;
    bool perguntar_guardar = true; ///< ask before unsaved edits are dropped
    bool menu_varias = false;      ///< "Examinar Várias" popup on btnSeleccionar
    bool mostrar_tradutor_ao_abrir = false;
    QString endereco_servico; ///< update and speech service; empty: the built-in address
    QString programa_palavra; ///< outside word program of the dictionary mode; read, never written

    bool operator==(const Definicoes&) const = default;
};

/// The section of the file.
[[nodiscard]] QString seccao_definicoes();

/// A file beside `programa`: its extension replaced by `extensao` (appended when it has none).
[[nodiscard]] QString caminho_irmao(const QString& programa, const QString& extensao);

/// The settings file beside a program file: its extension replaced (appended when it has none).
[[nodiscard]] QString caminho_definicoes(const QString& programa);

/// Reads every key in the reading order into a copy of `actual` (ler_ini). A missing file or key
/// gives the default; the dictionary box is read only in the advanced mode.
[[nodiscard]] Definicoes ler_ini(const QString& ficheiro, const Definicoes& actual = {});

/// ler_ini from a settings file already open.
[[nodiscard]] Definicoes ler_ini(const servicos::FicheiroIni& ini, const Definicoes& actual = {});

/// Writes the two fixed pairs, the profile and the other keys in the writing order (guardar_ini);
/// keys already in the file and not written by the program stay as they were.
[[nodiscard]] servicos::Resultado<bool> guardar_ini(const QString& ficheiro, const Definicoes& d);

/// guardar_ini into a settings file already open (a read from it and a write through it open
/// the file once).
[[nodiscard]] servicos::Resultado<bool> guardar_ini(servicos::FicheiroIni& ini,
                                                    const Definicoes& d);

/// The keys as guardar_ini writes them, in its order (tests and the options frame use it).
[[nodiscard]] QStringList chaves_escritas();

} // namespace ui
