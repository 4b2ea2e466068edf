// The picture store in an ELF section of its own. It starts on a 2 MiB
// boundary of the program's file, and nothing else of the program shares
// that stretch: the kernel may keep a file's pages in blocks of up to 2 MiB
// and map a whole block at the first read of any byte in it, so a constant
// read next to the store would bring back a block of pictures with it.
#define ZORVANE_STRINGIFY_(x) #x
#define ZORVANE_STRINGIFY(x) ZORVANE_STRINGIFY_(x)
asm(".section zorvane_pictures, \"a\", %progbits\n"
    ".balign 2097152\n"
    ".globl zorvane_picture_store_begin\n"
    "zorvane_picture_store_begin:\n"
    ".incbin \"" ZORVANE_STRINGIFY(ZORVANE_PICTURE_STORE) "\"\n"
    ".globl zorvane_picture_store_end\n"
    "zorvane_picture_store_end:\n"
    ".previous\n");
