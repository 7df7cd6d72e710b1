#pragma once
// The two lists of the editor pane as table models: the findings and the subtitles. Each keeps
// a copy of the rows it shows, so rows change only between the model's begin and end signals.

#include "analysis/editor_legendas.h"
#include "analysis/lista_erros.h"
#include "legendas/documento.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace ui {

/// Rows of type Linha, replaced whole or one span at a time.
template <typename Linha> class ModeloLinhas : public QAbstractTableModel {
  public:
    ModeloLinhas(QStringList cabecalhos, QObject* pai)
        : QAbstractTableModel(pai), cabecalhos_(std::move(cabecalhos))
    {
    }

    [[nodiscard]] int rowCount(const QModelIndex& pai = {}) const override
    {
        return pai.isValid() ? 0 : static_cast<int>(linhas_.size());
    }

    [[nodiscard]] int columnCount(const QModelIndex& pai = {}) const override
    {
        return pai.isValid() ? 0 : static_cast<int>(cabecalhos_.size());
    }

    [[nodiscard]] QVariant headerData(int seccao, Qt::Orientation orientacao,
                                      int papel = Qt::DisplayRole) const override
    {
        if (orientacao != Qt::Horizontal || papel != Qt::DisplayRole)
            return {};
        return cabecalhos_.value(seccao);
    }

    [[nodiscard]] QVariant data(const QModelIndex& indice,
                                int papel = Qt::DisplayRole) const override
    {
        if (papel != Qt::DisplayRole || indice.parent().isValid() || indice.row() < 0 ||
            indice.row() >= linhas_.size())
            return {};
        return texto(linhas_.at(indice.row()), indice.column());
    }

  protected:
    /// The text of one cell.
    [[nodiscard]] virtual QString texto(const Linha& linha, int coluna) const = 0;

    void repor_linhas(QList<Linha> novas)
    {
        beginResetModel();
        linhas_ = std::move(novas);
        endResetModel();
    }

    /// Applies `troca` to the rows shown: rows that went first, then rows that came, then the
    /// rows kept in the span read again (dataChanged only for those that differ). ler(i) gives
    /// new row i; total: the new number of rows. A span that does not fit resets the model.
    template <typename Ler>
    void trocar_linhas(const analise::TrocaLinhas& troca, qsizetype total, Ler&& ler)
    {
        const qsizetype n = linhas_.size();
        if (troca.inicio < 0 || troca.removidas < 0 || troca.inseridas < 0 ||
            troca.inicio + troca.removidas > n || n - troca.removidas + troca.inseridas != total) {
            QList<Linha> novas;
            novas.reserve(total);
            for (qsizetype i = 0; i < total; ++i)
                novas.append(ler(i));
            repor_linhas(std::move(novas));
            return;
        }
        const qsizetype comuns = std::min(troca.removidas, troca.inseridas);
        if (troca.removidas > comuns) {
            const qsizetype k = troca.removidas - comuns;
            beginRemoveRows({}, static_cast<int>(troca.inicio),
                            static_cast<int>(troca.inicio + k - 1));
            linhas_.remove(troca.inicio, k);
            endRemoveRows();
        }
        else if (troca.inseridas > comuns) {
            const qsizetype primeira = troca.inicio + comuns;
            const qsizetype k = troca.inseridas - comuns;
            beginInsertRows({}, static_cast<int>(primeira), static_cast<int>(primeira + k - 1));
            for (qsizetype i = primeira; i < primeira + k; ++i)
                linhas_.insert(i, ler(i));
            endInsertRows();
        }
        reler(troca.inicio, troca.inicio + comuns, ler);
    }

    /// Reads rows [de, ate) again; dataChanged over the ones that changed.
    template <typename Ler> void reler(qsizetype de, qsizetype ate, Ler&& ler)
    {
        qsizetype primeira = -1;
        qsizetype ultima = -1;
        for (qsizetype i = de; i < ate; ++i) {
            Linha nova = ler(i);
            if (nova == linhas_.at(i))
                continue;
            linhas_[i] = std::move(nova);
            if (primeira < 0)
                primeira = i;
            ultima = i;
        }
        if (primeira >= 0)
            emit dataChanged(index(static_cast<int>(primeira), 0),
                             index(static_cast<int>(ultima), columnCount() - 1), {Qt::DisplayRole});
    }

    QList<Linha> linhas_;

  private:
    QStringList cabecalhos_;
};

/// The findings list: line, position, type, error, suggestion.
class ModeloOcorrencias : public ModeloLinhas<analise::Ocorrencia> {
  public:
    explicit ModeloOcorrencias(QObject* pai);

    /// A new list of rows (a run, a new document).
    void repor(const QList<analise::Ocorrencia>& linhas, const QString& total_legendas_txt);
    /// `linhas` is the list after `troca`.
    void trocar(const QList<analise::Ocorrencia>& linhas, const analise::TrocaLinhas& troca);
    /// The subtitle count the line numbers are padded to; a new one rewrites the line column.
    void definir_total(const QString& total_legendas_txt);

  protected:
    [[nodiscard]] QString texto(const analise::Ocorrencia& linha, int coluna) const override;

  private:
    QString total_legendas_txt_;
};

/// What one row of the subtitle list shows.
struct LinhaLegenda {
    QString numero;
    QString inicio;
    QString fim;
    QString texto;

    bool operator==(const LinhaLegenda&) const = default;
};

/// The subtitle list: number (1..n), start, end, text.
class ModeloLegendas : public ModeloLinhas<LinhaLegenda> {
  public:
    explicit ModeloLegendas(QObject* pai);

    /// Row i of the document as the list shows it; the one place that reads its fields.
    [[nodiscard]] static LinhaLegenda ler_linha(const analise::Documento& doc, qsizetype i);

    /// Every row of a new document.
    void repor(const analise::Documento& doc);
    /// `doc` as it is after `troca`.
    void trocar(const analise::Documento& doc, const analise::TrocaLinhas& troca);
    /// No rows.
    void limpar();

  protected:
    [[nodiscard]] QString texto(const LinhaLegenda& linha, int coluna) const override;
};

} // namespace ui
