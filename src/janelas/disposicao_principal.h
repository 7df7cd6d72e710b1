#pragma once
// The main window's layout: its widgets built at their places and handed out in groups, one
// for each owner, and the detailed and compact layouts.

#include "definicoes/caixas_opcoes.h"

#include <QRect>
#include <QString>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QMainWindow;
class QProgressBar;
class QPushButton;
class QToolButton;
class QTreeView;

namespace ui {
class ModeloLegendas;
class ModeloOcorrencias;
} // namespace ui
class QWidget;

namespace controlos {
class EditorUnicode;
} // namespace controlos

namespace ui {

inline constexpr int largura_janela_px = 620;
inline constexpr int altura_janela_px = 564;

/// The examination panel: profile, open, examine, the tool buttons and the progress bar.
struct ControlosExame {
    QGroupBox* gbExamina = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QComboBox* cboPerfil = nullptr;
    QPushButton* Button1 = nullptr;
    QCheckBox* chkDetalhes = nullptr;
    QPushButton* btnSeleccionar = nullptr;
    QPushButton* cmdExaminar = nullptr;
    QToolButton* btnOpcoes = nullptr;
    QToolButton* btnAcerca = nullptr;
    QToolButton* btnConverter = nullptr;
    QToolButton* btnVideoinfo = nullptr;
    QProgressBar* pbGeral = nullptr;
};

/// The open file's labels ("Informações").
struct ControlosInformacao {
    QGroupBox* GroupBox11 = nullptr;
    QLabel* lblformato = nullptr;
    QLabel* lblformato2 = nullptr;
    QLabel* lblCharSet = nullptr;
    QLabel* lblCharSet2 = nullptr;
    QLabel* lblTamanho = nullptr;
    QLabel* lblTamanho2 = nullptr;
    QLabel* lblTotalLinhas = nullptr;
    QLabel* lblTotalLinhas2 = nullptr;
};

/// The option boxes of the categories, in their two groups.
struct ControlosCategorias {
    QGroupBox* gbDeteccao = nullptr;
    QGroupBox* gbErros = nullptr;
    std::array<QCheckBox*, n_caixas> caixas{};

    [[nodiscard]] QCheckBox* caixa(Caixa c) const { return caixas[static_cast<std::size_t>(c)]; }
};

/// The findings list with the result panel over it and the verdict label.
struct ControlosResultado {
    QGroupBox* gbListaErros = nullptr;
    QTreeView* lvErros = nullptr;
    ui::ModeloOcorrencias* modelo_erros = nullptr; ///< the rows of lvErros
    QLabel* painel_resultado = nullptr;
    QLabel* lblresultado = nullptr;
    QLabel* lblOutrosErros = nullptr;
};

/// The editor pane and the subtitle list, with the widgets of other groups that the pane
/// drives as well (the findings list, the subtitle count and the dictionary box).
struct ControlosEditor {
    QGroupBox* gpEditor = nullptr;
    QWidget* painel_editor = nullptr; ///< the placeholder inside gpEditor
    controlos::EditorUnicode* TntRichEdit1 = nullptr;
    QLabel* lblsugestao = nullptr;
    QLabel* lblSugestao3 = nullptr;
    QListWidget* lstsugestoes = nullptr;
    QPushButton* btnCorrigir = nullptr;
    QPushButton* btnIgnorar = nullptr;
    QPushButton* btnIgnorarSempre = nullptr;
    QToolButton* cmbautocorrigir = nullptr;
    QToolButton* cmbErro_anterior = nullptr;
    QToolButton* cmbErro_proximo = nullptr;
    QPushButton* btnGuardar = nullptr;
    QToolButton* btnPlay = nullptr;
    QTreeView* lvEditorLegendas = nullptr;
    ui::ModeloLegendas* modelo_legendas = nullptr; ///< the rows of lvEditorLegendas

    QTreeView* lvErros = nullptr;                  ///< of ControlosResultado
    ui::ModeloOcorrencias* modelo_erros = nullptr; ///< of ControlosResultado
    QLabel* lblTotalLinhas2 = nullptr;             ///< of ControlosInformacao
    QCheckBox* chkDicionario = nullptr;            ///< of ControlosCategorias
};

/// The status bar's two panels.
struct ControlosEstado {
    QLabel* painel_estado_0 = nullptr;
    QLabel* painel_estado_1 = nullptr;
};

/// Every widget of the main window's layout, by group.
struct DisposicaoPrincipal {
    QWidget* centro = nullptr; ///< the window's central widget
    ControlosExame exame;
    ControlosInformacao informacao;
    ControlosCategorias categorias;
    ControlosResultado resultado;
    ControlosEditor editor;
    ControlosEstado estado;
};

/// Builds the widgets of the window's central widget at their places.
[[nodiscard]] DisposicaoPrincipal construir_disposicao(QMainWindow& janela);

/// The option groups sized to their captions in the window's current font.
void dispor_opcoes(const ControlosCategorias& categorias);

/// The buttons' pictures (the examine button's from the companion resource file).
void carregar_resource(const DisposicaoPrincipal& d, const QString& caminho_programa);

/// The hints of the buttons.
void hits(const DisposicaoPrincipal& d);

/// The status bar with its two panels, and the progress bar's range.
void barraProgresso(QMainWindow& janela, DisposicaoPrincipal& d);

/// "detalhes" checked: the option groups in place of the editor pane.
void layout_com_detalhes(const DisposicaoPrincipal& d);

/// "detalhes" unchecked: the editor pane under the findings list.
void layout_sem_detalhes(const DisposicaoPrincipal& d);

/// Where a frame over the window goes: the examination panel's left, top and width, down to
/// the status bar.
[[nodiscard]] QRect area_frames(const DisposicaoPrincipal& d);

/// "Opções" over the frames (a child of the central widget, so the options frame can be closed),
/// or back in the examination panel, at the same place in the window.
void opcoes_sobre_frames(const DisposicaoPrincipal& d, bool sobre);

/// Back from a frame to the compact layout: the option groups hidden, the editor and the
/// examination panel shown, the findings list where the options were.
void voltar_disposicao_compacta(const DisposicaoPrincipal& d);

} // namespace ui
