// The picture store in a read-only COFF section of its own, on a page
// boundary (COFF allows no more than 8 KiB), so that no other data of the
// program shares its pages and reads of it bring back only pictures.
#define ZORVANE_STRINGIFY_(x) #x
#define ZORVANE_STRINGIFY(x) ZORVANE_STRINGIFY_(x)
asm(".section .zvpics, \"dr\"\n"
    ".p2align 12\n"
    ".globl zorvane_picture_store_begin\n"
    "zorvane_picture_store_begin:\n"
    ".incbin \"" ZORVANE_STRINGIFY(ZORVANE_PICTURE_STORE) "\"\n"
    ".globl zorvane_picture_store_end\n"
    "zorvane_picture_store_end:\n"
    ".p2align 12\n"
    ".text\n");
