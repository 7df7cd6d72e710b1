#include "janelas/dialogo_ficheiros.h"

#include <QAbstractItemView>
#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLayout>
#include <QListView>
#include <QSplitter>
#include <QStyle>
#include <QTreeView>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace ui {

namespace {

// The columns of Qt's file model.
constexpr int coluna_tamanho = 1;
constexpr int coluna_data = 3;

// Room beyond the widest text, so that nothing ends at the very edge.
constexpr int folga_px = 8;

// A sample date per month with every field at its widest: two digits each.
constexpr int meses_ano = 12;
constexpr int ano_amostra = 2000;
constexpr int dia_amostra = 28;
constexpr int hora_amostra = 23;
constexpr int minuto_amostra = 58;

// Dates and sizes by the default locale: Qt's file model formats them by the system's, which
// may be English whatever language the program speaks.
class FormatoLocal : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;

    [[nodiscard]] QVariant data(const QModelIndex& indice, int papel) const override
    {
        const auto* ficheiros = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (papel == Qt::DisplayRole && ficheiros != nullptr && indice.isValid()) {
            const QModelIndex fonte = mapToSource(indice);
            if (indice.column() == coluna_data) {
                return QLocale().toString(ficheiros->lastModified(fonte), QLocale::ShortFormat);
            }
            if (indice.column() == coluna_tamanho && !ficheiros->isDir(fonte)) {
                return QLocale().formattedDataSize(ficheiros->size(fonte));
            }
        }
        return QIdentityProxyModel::data(indice, papel);
    }
};

// The widest date of the default locale's short form, as a cell of `vista` shows it.
int largura_data(const QAbstractItemView& vista)
{
    int largura = 0;
    for (int mes = 1; mes <= meses_ano; ++mes) {
        const QDateTime data(QDate(ano_amostra, mes, dia_amostra),
                             QTime(hora_amostra, minuto_amostra));
        largura = std::max(largura, vista.fontMetrics().horizontalAdvance(
                                        QLocale().toString(data, QLocale::ShortFormat)));
    }
    const int margem = vista.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &vista);
    return largura + 2 * (margem + 1) + folga_px;
}

// The side bar, the detail view and the splitter between them: Qt's own dialog names them.
void ajustar_larguras(QFileDialog& dialogo)
{
    auto* barra = dialogo.findChild<QListView*>(u"sidebar"_s);
    auto* detalhes = dialogo.findChild<QTreeView*>(u"treeView"_s);
    auto* divisor = dialogo.findChild<QSplitter*>(u"splitter"_s);
    if (barra == nullptr || detalhes == nullptr || divisor == nullptr ||
        dialogo.layout() == nullptr) {
        return;
    }
    dialogo.ensurePolished();
    dialogo.layout()->activate();

    const int largura_barra = static_cast<const QAbstractItemView*>(barra)->sizeHintForColumn(0) +
                              2 * barra->frameWidth() + folga_px;
    QHeaderView* cabecalho = detalhes->header();
    int colunas = 0;
    for (int i = 0; i < cabecalho->count(); ++i) {
        if (cabecalho->isSectionHidden(i)) {
            continue;
        }
        int largura = std::max(cabecalho->sectionSize(i), cabecalho->sectionSizeHint(i));
        if (i == coluna_data) {
            largura = std::max(largura, largura_data(*detalhes));
        }
        cabecalho->resizeSection(i, largura);
        colunas += largura;
    }
    const int largura_detalhes =
        colunas + 2 * detalhes->frameWidth() +
        detalhes->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, detalhes);
    const int fora = dialogo.width() - divisor->width();
    const int largura =
        std::max(dialogo.width(), fora + largura_barra + divisor->handleWidth() + largura_detalhes);
    dialogo.resize(largura, dialogo.height());
    divisor->setSizes({largura_barra, largura - fora - largura_barra - divisor->handleWidth()});
}

} // namespace

void preparar_dialogo_ficheiros(QFileDialog& dialogo)
{
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setProxyModel(new FormatoLocal(&dialogo));
    ajustar_larguras(dialogo);
}

std::optional<QString> escolher_ficheiro_guardar(QWidget* dono, const QString& titulo,
                                                 const QString& sugerido, const QString& filtro)
{
    QFileDialog dialogo(dono, titulo, sugerido, filtro);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    preparar_dialogo_ficheiros(dialogo);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialogo.selectedFiles().constFirst();
}

std::optional<QString> escolher_pasta(QWidget* dono, const QString& titulo)
{
    QFileDialog dialogo(dono, titulo);
    dialogo.setFileMode(QFileDialog::Directory);
    dialogo.setOption(QFileDialog::ShowDirsOnly);
    preparar_dialogo_ficheiros(dialogo);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialogo.selectedFiles().constFirst();
}

} // namespace ui
