#include "services/morvanti_scrambler.h"

#include "services/ansi.h"
#include "services/config_cifra.h"
#include "services/encryptar_AES.h"

namespace servicos {

QString descodificar_literal(QStringView cifra)
{
    return de_ansi(desencryptar(para_ansi(cifra), config::chave_textos));
}

QString codificar_literal(QStringView texto)
{
    return QString::fromLatin1(encryptar(para_ansi(texto), config::chave_textos));
}

} // namespace servicos
