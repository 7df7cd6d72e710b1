#pragma once
// The dictionary panel without widgets: the six add buttons that grow the word files from the
// error list, their re-enabling timer, and the web look-up of the editor's selection.

#include "analysis/editor_legendas.h"
#include "rules/dicionario.h"

#include <QString>
#include <cstddef>

namespace analise {

/// The add buttons, each adding the selected word to the files of one kind.
enum class BotaoDicionario {
    btnDicAdd,        ///< "Adicionar": general lists
    btnDicAddExt,     ///< "Ext"
    SpeedButton1,     ///< "br"
    btnDicAddNome,    ///< "Nome": names lists
    btnDicAddExtNome, ///< "Nome Ext"
    SpeedButton2,     ///< "Nome br"
};

inline constexpr std::size_t n_botoes_dicionario = 6;

/// The panel's widgets and ways out.
class VistaDicionario {
  public:
    virtual ~VistaDicionario() = default;
    virtual void activar_botao(BotaoDicionario botao, bool activo) = 0;
    /// Starts tmrAdd (one tick after 500 ms).
    virtual void iniciar_temporizador() = 0;
    virtual void parar_temporizador() = 0;
    virtual void mostrar_mensagem(const QString& texto) = 0;
    /// Opens an address (already encoded) with the desktop's handler.
    virtual void abrir_endereco(const QString& endereco) = 0;
};

/// What gravar_palavra_lista does after the word is in its file.
enum class ModoGravacao {
    so_gravar,
    remover, ///< also removes the word's rows and opens the next error
};

class ApresentadorDicionario {
  public:
    ApresentadorDicionario(EditorLegendas& editor, VistaDicionario& vista);

    /// The folder of the word files (the program folder, ending in "/").
    QString pasta_programa;

    /// A press of an add button: the word of the selected error row to the files of its kind.
    void adicionar_palavra(BotaoDicionario botao);
    /// Appends the word to its file of that kind; with ModoGravacao::remover, a word newly added
    /// also leaves the error list. A word that cannot be written is reported and its rows stay.
    void gravar_palavra_lista(const QString& palavra, regras::TipoLista tipo, ModoGravacao modo);
    /// tmrAdd's tick: it stops and every add button is enabled again.
    void tmrAddTimer();
    /// The mouse left "Adicionar".
    void btnDicAddMouseLeave();
    /// "Pesquisar": looks the text up on the web (nothing for an empty text).
    void pesquisar(const QString& texto_seleccionado);

  private:
    void activar(BotaoDicionario botao, bool activo);

    EditorLegendas& editor_;
    VistaDicionario& vista_;
};

} // namespace analise
