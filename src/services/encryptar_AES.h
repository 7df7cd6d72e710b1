#pragma once
// AES-CBC cipher over 8-bit text with an integrity marker and a reversed base64 form.

#include <QByteArray>
#include <QByteArrayView>

namespace servicos {

enum class Apostrofos { Colapsar, Manter };

/// The AES block, and the length the key text is padded to with nulls.
inline constexpr int aes_bloco_bytes = 16;
inline constexpr int aes_material_chave_bytes = 32;

/// Enciphers 8-bit text with the key text; the result uses A-Z a-z 0-9 . ! ? only.
[[nodiscard]] QByteArray encryptar(QByteArrayView texto, QByteArrayView chave);

/// Plain text, or the empty text when the marker check fails. Built-in texts collapse
/// apostrophe runs; stored texts keep them.
[[nodiscard]] QByteArray desencryptar(QByteArrayView cifra, QByteArrayView chave,
                                      Apostrofos apostrofos = Apostrofos::Colapsar);

[[nodiscard]] QByteArray preencher_nulos(QByteArrayView texto, int n);
[[nodiscard]] QByteArray inverter_texto(QByteArrayView texto);
[[nodiscard]] QByteArray mapa_base64_codificar(QByteArrayView texto);
[[nodiscard]] QByteArray mapa_base64_descodificar(QByteArrayView texto);
[[nodiscard]] QByteArray tirar_nulos_finais(QByteArrayView texto);
[[nodiscard]] QByteArray desduplicar_apostrofos(QByteArrayView texto);

/// AES-CBC over whole blocks with a zero IV and no padding (the key padded as the cipher pads it);
/// the empty result when `dados` is no whole number of blocks. The key copies are wiped.
[[nodiscard]] QByteArray aplicar_aes(QByteArrayView dados, QByteArrayView chave, bool cifrar);

/// AES key size in bits chosen by the length of the unpadded key text.
[[nodiscard]] int bits_chave_aes(qsizetype comprimento_chave);

} // namespace servicos
