#include "services/morvanti_scrambler.h"

#include "services/ansi.h"
#include "services/config_cifra.h"
#include "services/encryptar_AES.h"

namespace servicos {

namespace {

thread_local EscopoDescodificacao* escopo_activo = nullptr;

QString decifrar(QStringView cifra)
{
    return de_ansi(desencryptar(para_ansi(cifra), config::chave_textos));
}

} // namespace

EscopoDescodificacao::EscopoDescodificacao() : exterior_(escopo_activo == nullptr)
{
    if (exterior_) {
        escopo_activo = this;
    }
}

EscopoDescodificacao::~EscopoDescodificacao()
{
    if (exterior_) {
        escopo_activo = nullptr;
    }
}

QString descodificar_literal(QStringView cifra)
{
    if (escopo_activo == nullptr) {
        return decifrar(cifra);
    }
    // Built-in texts are static arrays, so their address names them; the stored cipher guards
    // against a temporary that reused an address.
    auto& textos = escopo_activo->textos_;
    const auto encontrado = textos.constFind(cifra.data());
    if (encontrado != textos.constEnd() && encontrado->cifra == cifra) {
        return encontrado->texto;
    }
    return textos.insert(cifra.data(), {cifra.toString(), decifrar(cifra)})->texto;
}

QString codificar_literal(QStringView texto)
{
    return QString::fromLatin1(encryptar(para_ansi(texto), config::chave_textos));
}

} // namespace servicos
