#include "rules/pesquisa_multipla.h"

namespace regras {

namespace {

constexpr int raiz = 0;

std::uint64_t chave(int no, char16_t c)
{
    return (static_cast<std::uint64_t>(no) << 16) | c;
}

} // namespace

PesquisaMultipla::PesquisaMultipla(const QList<QString>& textos)
{
    falha_.push_back(raiz);
    terminal_.reserve(static_cast<std::size_t>(textos.size()));
    for (const QString& texto : textos) {
        int no = raiz;
        for (const QChar ch : texto) {
            const auto [it, novo] =
                arestas_.try_emplace(chave(no, ch.unicode()), static_cast<int>(falha_.size()));
            if (novo) {
                falha_.push_back(raiz);
            }
            no = it->second;
        }
        terminal_.push_back(no);
    }

    // Children lists only for the breadth-first pass that sets the failure links.
    std::vector<std::vector<std::pair<char16_t, int>>> filhos(falha_.size());
    for (const auto& [k, destino] : arestas_) {
        filhos[static_cast<std::size_t>(k >> 16)].emplace_back(static_cast<char16_t>(k & 0xFFFF),
                                                               destino);
    }
    ordem_largura_.reserve(falha_.size());
    ordem_largura_.push_back(raiz);
    for (std::size_t i = 0; i < ordem_largura_.size(); ++i) {
        const int no = ordem_largura_[i];
        for (const auto& [c, destino] : filhos[static_cast<std::size_t>(no)]) {
            int f = falha_[static_cast<std::size_t>(no)];
            int alvo = raiz;
            if (no != raiz) {
                while (true) {
                    const int seguinte = filho(f, c);
                    if (seguinte >= 0) {
                        alvo = seguinte;
                        break;
                    }
                    if (f == raiz) {
                        break;
                    }
                    f = falha_[static_cast<std::size_t>(f)];
                }
            }
            falha_[static_cast<std::size_t>(destino)] = alvo;
            ordem_largura_.push_back(destino);
        }
    }
}

int PesquisaMultipla::filho(int no, char16_t c) const
{
    const auto it = arestas_.find(chave(no, c));
    return it == arestas_.end() ? -1 : it->second;
}

std::vector<bool> PesquisaMultipla::presentes(QStringView texto) const
{
    std::vector<bool> visitado(falha_.size(), false);
    visitado[raiz] = true;
    int no = raiz;
    for (const QChar ch : texto) {
        const char16_t c = ch.unicode();
        while (true) {
            const int seguinte = filho(no, c);
            if (seguinte >= 0) {
                no = seguinte;
                break;
            }
            if (no == raiz) {
                break;
            }
            no = falha_[static_cast<std::size_t>(no)];
        }
        visitado[static_cast<std::size_t>(no)] = true;
    }
    // A node reached means every node on its failure chain was matched too.
    for (auto it = ordem_largura_.rbegin(); it != ordem_largura_.rend(); ++it) {
        if (visitado[static_cast<std::size_t>(*it)]) {
            visitado[static_cast<std::size_t>(falha_[static_cast<std::size_t>(*it)])] = true;
        }
    }
    std::vector<bool> resultado(terminal_.size());
    for (std::size_t id = 0; id < terminal_.size(); ++id) {
        resultado[id] = visitado[static_cast<std::size_t>(terminal_[id])];
    }
    return resultado;
}

} // namespace regras
